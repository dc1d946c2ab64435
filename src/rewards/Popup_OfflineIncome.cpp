#include "rewards/Popup_OfflineIncome.h"

#include "ads/AdsManagement.h"
#include "ads/Button_IgnoreAd.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "rewards/CashCredit.h"
#include "rewards/Popup_Reward.h"
#include "ui/helpers/IWindowStack.h"

using namespace Quorlan::Tapstride;

void Popup_OfflineIncome::Awake() {
    advertAvailable = Ads::AdsManagement::Instance().OnRewardAdAvailable().Subscribe([this] { OnAdLoaded(); });
}

void Popup_OfflineIncome::OnDestroy() {
    advertAvailable.Reset();
}

Rewards::OfflineEarnings Popup_OfflineIncome::FillTime(std::int32_t timestamp) {
    const Config::Settings& settings = Config::Settings::Instance();
    const Rewards::OfflineEarnings earned = Rewards::OfflineEarnings::Between(
        timestamp, Config::Timestamp::time(), settings.getFloat("dollars_per_second"),
        settings.getFloat("accessories_bonus"));
    if (RewardTop != nullptr) RewardTop->text(earned.AwayText());
    if (Reward != nullptr) Reward->text(earned.EarnedText());
    return earned;
}

void Popup_OfflineIncome::Open(std::int32_t timestamp) {
    if (opened) return;
    opened = true;
    const Rewards::OfflineEarnings earned = FillTime(timestamp);
    if (!earned.WorthShowing() || Windows == nullptr) return;
    income = earned.income;
    Credit(income);
    Windows->GoToScreen(gameObject());
    Offer2x(Ads::AdsManagement::Instance().IsAvailableRewardAd(true));
    if (Get5xButton != nullptr) Get5xButton->interactable(true);
}

void Popup_OfflineIncome::Credit(float amount) {
    // What the account took in, doubled while the time boost runs, is what the announcement says.
    if (auto* account = Player::PlayerAccount::Instance())
        totalIncome += static_cast<float>(Rewards::CreditCash(*account, amount));
}

void Popup_OfflineIncome::EnableOffers(bool enabled) {
    Offer2x(enabled && Ads::AdsManagement::Instance().IsAvailableRewardAd(true));
    if (Get5xButton != nullptr) Get5xButton->interactable(enabled);
}

void Popup_OfflineIncome::Offer2x(bool offered) {
    if (Get2xButton != nullptr) Get2xButton->interactable(offered);
    // Without the advert there is nothing to turn down: closing is just taking the income.
    Quorlan::Lacemend::Helpers::UI::Button_IgnoreAd::OfferStands(CloseButton, offered);
}

void Popup_OfflineIncome::Income2x() {
    if (choiceMade || !opened || announced) return;
    // The double is the advert's reward: without one to watch there is nothing to pay for.
    if (!Ads::AdsManagement::Instance().IsAvailableRewardAd(true)) {
        Offer2x(false);
        return;
    }
    choiceMade = true;
    EnableOffers(false);
    StartCoroutine(WatchAdvertLater());
}

Engine::Routine Popup_OfflineIncome::WatchAdvertLater() {
    co_await Engine::WaitForSeconds{CloseDelay};
    try {
        Ads::AdsManagement::Instance().ShowRewardAd(this, "OfflinePopup 2x", true);
    } catch (const Ads::NotAdCachedException&) {
        // The advert went between the click and now: the offers stand again.
        choiceMade = false;
        EnableOffers(true);
    }
}

void Popup_OfflineIncome::OnAdWatched() {
    if (announced) return;
    Credit(income);
    Close();
}

void Popup_OfflineIncome::OnAdClosed() {
    Close();
}

void Popup_OfflineIncome::OnAdLoaded() {
    if (opened && !choiceMade && !announced) Offer2x(true);
}

void Popup_OfflineIncome::Income5x() {
    if (choiceMade || !opened || announced) return;
    Offer2x(false);
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (account == nullptr) return;
    if (account->Gold() < FiveTimesGold) {
        // Short of gold: the boost screen opens over this window, which waits underneath with its offers.
        if (BoostWindow != nullptr && Windows != nullptr) Windows->GoToScreen(*BoostWindow);
        EnableOffers(true);
        return;
    }
    choiceMade = true;
    account->SubstractGold(FiveTimesGold, Player::ItemType::Boosts, "5x welcome back");
    Credit(4 * income);
    Delete();
}

void Popup_OfflineIncome::Delete() {
    Offer2x(false);
    if (Get5xButton != nullptr) Get5xButton->interactable(false);
    StartCoroutine(CloseLater());
}

Engine::Routine Popup_OfflineIncome::CloseLater() {
    co_await Engine::WaitForSeconds{CloseDelay};
    Close();
}

void Popup_OfflineIncome::Close() {
    // Closed through the stack when on top (its hiding announces); under another window it is announced
    // now and stays there, offers off, until the player closes it.
    if (Windows != nullptr && Windows->IsOpen(gameObject()) && gameObject().activeSelf())
        Windows->GoBack();
    else
        Announce();
}

void Popup_OfflineIncome::OnDisable() {
    // Hidden by the stack: either closed (a tap outside, or Close above) or waiting under another window.
    if (Windows != nullptr && !Windows->IsOpen(gameObject())) Announce();
}

bool Popup_OfflineIncome::AnnounceIfClosed() {
    if (opened && !announced && income > 0 && Windows != nullptr && !Windows->IsOpen(gameObject())) Announce();
    return !opened || announced || income <= 0;
}

void Popup_OfflineIncome::Announce() {
    if (!opened || announced || income <= 0) return;
    announced = true;
    choiceMade = true;
    Popups::Popup_Reward* display = Popups::Popup_Reward::Instance();
    if (display == nullptr || display->gameObject().destroyPending()) return;
    if (totalIncome >= Rewards::OfflineEarnings::MinimumIncome)
        display->ShowRewardNext(ThumbnailCash, "$" + Config::TextMechanic::FormatText(totalIncome, 3));
}
