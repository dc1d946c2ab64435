/*
 * Sells a skip of income time through one button, either for gold or for a rewarded advert. Usable
 * decides for both kinds whether the button works, and Click asks it again before acting. The gold
 * kind pays inside Click, while the advert kind only starts the advert there and pays in
 * OnAdWatched. The gold kind refreshes its button on account changes, the advert kind on every
 * Update.
 */
#include "rewards/SkipTime.h"

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "config/Format.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Shop {

void SkipTime::Awake() {
    button = GetComponent<Engine::Button>();
    if (button != nullptr) button->onClick.AddListener([this] { Click(); });
    Config::Settings& settings = Config::Settings::Instance();
    // The arguments are ignored: ShowAmount reads both settings afresh, so one handler serves both
    // subscriptions.
    auto showAmount = [this](Config::ConVar&, const Config::Value&, const Config::Value&) { ShowAmount(); };
    perSecondChanged = settings.getConVar("dollars_per_second").OnValueChange.Subscribe(showAmount);
    bonusChanged = settings.getConVar("accessories_bonus").OnValueChange.Subscribe(showAmount);
    if (Gold)
        if (auto* account = Player::PlayerAccount::Instance())
            accountChanged = account->OnAccountChanged.Subscribe([this](Player::VariableType type, float, float) {
                if (type == Player::VariableType::Gold) Refresh();
            });
    ShowAmount();
    Refresh();
}

// The handlers capture this object, so they must not outlive it.
void SkipTime::OnDestroy() {
    perSecondChanged.Reset();
    bonusChanged.Reset();
    accountChanged.Reset();
}

float SkipTime::Amount() const {
    const Config::Settings& settings = Config::Settings::Instance();
    // With a bonus of 1.5, 2 dollars per second and a Time of 3600, this is 1.5 × (2 × 3600) =
    // 10800.
    return settings.getFloat("accessories_bonus") * (settings.getFloat("dollars_per_second") * static_cast<float>(Time));
}

void SkipTime::ShowAmount() {
    if (Description == nullptr) return;
    Description->text(Config::Format::Text(BaseDescription, {"$" + Config::TextMechanic::FormatText(Amount(), 3)}));
}

bool SkipTime::Usable() const {
    if (Gold) {
        const Player::PlayerAccount* account = Player::PlayerAccount::Instance();
        return account != nullptr && account->Gold() >= static_cast<float>(Cost);
    }
    // An advert's skip is usable only with an advert to show, and not while it rests.
    return actualCooldown <= 0 && Ads::AdsManagement::Instance().IsAvailableRewardAd(true);
}

void SkipTime::Refresh() {
    if (button != nullptr) button->interactable(Usable());
}

void SkipTime::OnEnable() {
    ShowAmount();
    Refresh();
}

void SkipTime::Update() {
    if (Gold) return;
    // The last step may end a little below zero, which Usable counts as rested.
    if (actualCooldown > 0) actualCooldown -= Engine::Time::deltaTime();
    Refresh();
}

void SkipTime::Click() {
    // The button's state may be older than the click, so the price is checked again here.
    if (!Usable()) {
        Refresh();
        return;
    }
    if (Gold) {
        Player::PlayerAccount* account = Player::PlayerAccount::Instance();
        // No null check is needed: for the gold kind, Usable returns true only with an account
        // present.
        account->SubstractGold(static_cast<float>(Cost), Player::ItemType::Boosts, "SkipTime");
        account->Cash(account->Cash() + Amount());
        return;
    }
    try {
        Ads::AdsManagement::Instance().ShowRewardAd(this, "SkipTime Boost", true);
    } catch (const Ads::NotAdCachedException&) {
        // Gone between the check and the show: no rest starts, nothing is paid.
        Refresh();
        return;
    }
    // The rest begins once the advert has been started, whether or not it is watched to the end.
    // The assignment stands after the try block so that a failed show skips it.
    actualCooldown = static_cast<float>(Cooldown);
    Refresh();
}

void SkipTime::OnAdWatched() {
    // The amount is worked out when the advert has been watched, so a change of income since the
    // click counts.
    if (auto* account = Player::PlayerAccount::Instance()) account->Cash(account->Cash() + Amount());
}

// Nothing to undo on closing: the rest was set in Click, and payment belongs to OnAdWatched alone.
void SkipTime::OnAdClosed() {}

} // namespace Quorlan::Tapstride::Shop
