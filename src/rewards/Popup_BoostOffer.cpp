#include "rewards/Popup_BoostOffer.h"

#include "ads/AdsManagement.h"
#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "ui/helpers/IWindowStack.h"

namespace Quorlan::Tapstride::Popups {

void BoostOfferPopup::Awake() {
    advertAvailable = Ads::AdsManagement::Instance().OnRewardAdAvailable().Subscribe([this] { OnAdLoaded(); });
}

void BoostOfferPopup::OnDestroy() {
    advertAvailable.Reset();
}

bool BoostOfferPopup::Open() {
    if (Windows == nullptr) return false;
    // Closed while covered by another window, where no hiding told it so.
    if (open && !Windows->IsOpen(gameObject())) Finish();
    if (open || !CanOffer()) return false;
    Prepare();
    open = true;
    choiceMade = false;
    watching = false;
    Windows->GoToScreen(gameObject());
    EnableOffers(true);
    return true;
}

void BoostOfferPopup::EnableOffers(bool enabled) {
    if (Engine::Button* advert = AdvertButton())
        advert->interactable(enabled && Ads::AdsManagement::Instance().IsAvailableRewardAd(true));
    if (Engine::Button* gold = GoldButton()) gold->interactable(enabled && GoldOfferOpen());
    if (Engine::Button* other = OtherButton()) other->interactable(enabled);
}

void BoostOfferPopup::WatchAdvert() {
    if (!Offering()) return;
    // The advert is what pays for this offer: without one to watch there is nothing to pay for.
    if (!Ads::AdsManagement::Instance().IsAvailableRewardAd(true)) {
        if (Engine::Button* advert = AdvertButton()) advert->interactable(false);
        return;
    }
    choiceMade = true;
    EnableOffers(false);
    StartCoroutine(WatchAdvertLater());
}

Engine::Routine BoostOfferPopup::WatchAdvertLater() {
    co_await Engine::WaitForSeconds{CloseDelay};
    // Set first: an ad-free player is paid inside the call.
    watching = true;
    try {
        Ads::AdsManagement::Instance().ShowRewardAd(this, AdvertRequest(), true);
    } catch (const Ads::NotAdCachedException&) {
        // The advert went between the click and now: the offers stand again.
        watching = false;
        choiceMade = false;
        EnableOffers(true);
    }
}

void BoostOfferPopup::OnAdWatched() {
    if (!watching) return;
    watching = false;
    // Paid even if the window went meanwhile: the player watched for it.
    PayAdvert();
    Close();
}

void BoostOfferPopup::OnAdClosed() {
    if (!watching) return;
    watching = false;
    Close();
}

void BoostOfferPopup::OnAdLoaded() {
    if (Offering())
        if (Engine::Button* advert = AdvertButton()) advert->interactable(true);
}

void BoostOfferPopup::BuyWithGold() {
    if (!Offering()) return;
    Player::PlayerAccount& account = Player::PlayerAccount::Loaded("the gold boost offer");
    if (account.Gold() < Cost) {
        // Nothing paid and nothing taken: this window gives way to the boost screen, where gold is to be had.
        choiceMade = true;
        Close();
        if (BoostWindow != nullptr && Windows != nullptr) Windows->GoToScreen(*BoostWindow);
        return;
    }
    choiceMade = true;
    PayGold();
    account.SubstractGold(Cost, Player::ItemType::Boosts, GoldItemId());
    Delete();
}

void BoostOfferPopup::Delete() {
    choiceMade = true;
    EnableOffers(false);
    StartCoroutine(CloseLater());
}

Engine::Routine BoostOfferPopup::CloseLater() {
    co_await Engine::WaitForSeconds{CloseDelay};
    Close();
}

void BoostOfferPopup::Close() {
    if (!open) return;
    if (Windows != nullptr && Windows->IsOpen(gameObject()) && gameObject().activeSelf())
        Windows->GoBack(); // its hiding finishes it
    else
        Finish();
}

void BoostOfferPopup::OnDisable() {
    // Hidden by the stack: closed (its button, a tap beside it, Close above), or covered by another window.
    if (open && (Windows == nullptr || !Windows->IsOpen(gameObject()))) Finish();
}

void BoostOfferPopup::Finish() {
    if (!open) return;
    open = false;
    choiceMade = true;
    Closed();
}

} // namespace Quorlan::Tapstride::Popups
