#pragma once

#include <string>

#include "ads/RewardAdRequest.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine
namespace Quorlan::Tapstride::Helpers::UI {
class IWindowStack;
}

namespace Quorlan::Tapstride::Popups {

/// What the two boost offers opened from the main screen's icons share: an offer paid for a watched advert
/// and one paid in gold, on a window of the stack that closes once a choice is made.
///
/// The advert offer is clickable only while an advert is loaded and pays only once one was watched to its
/// end; an advert closed early pays nothing and still closes the window. Gold is taken only when the
/// balance covers the price; short of it, the window closes and the boost screen opens in its place.
/// Every closing, whichever way, ends with Closed() once. Main thread only.
class BoostOfferPopup : public Engine::Component, public Ads::RewardAdRequest {
public:
    /// Seconds between a choice and what follows it, for the button's press to show.
    static constexpr float CloseDelay = 0.2f;

    // Editor fields, set by the scene builder; none is owned here.
    /// The price of the gold offer, in gold bars.
    float Cost = 10;
    /// Opened instead of this window when the player picks the gold offer without the gold for it.
    Engine::GameObject* BoostWindow = nullptr;
    Helpers::UI::IWindowStack* Windows = nullptr;

    /// Opens the window on the stack with fresh offers; false (and nothing opens) when there is nothing to
    /// offer or no stack to open on.
    bool Open();
    /// Closes the window through the stack (its close button).
    void Close();
    /// Whether the window is open and its offers not yet settled by a choice.
    [[nodiscard]] bool Offering() const { return open && !choiceMade; }

    void OnAdWatched() override;
    void OnAdClosed() override;
    /// An advert finished loading: the advert offer is clickable again while the window still offers.
    void OnAdLoaded();

protected:
    BoostOfferPopup() = default;
    BoostOfferPopup(const BoostOfferPopup&) = delete;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The advert offer: clickable only with an advert loaded; pays after the advert was watched.
    void WatchAdvert();
    /// The gold offer: pays and takes Cost when the balance covers it, else opens BoostWindow.
    void BuyWithGold();
    /// Both offers off, and the window closed CloseDelay seconds later.
    void Delete();

    /// Whether the window has something to offer now; the drawn offer, say.
    [[nodiscard]] virtual bool CanOffer() { return true; }
    /// Fills the window for this showing, just before it opens.
    virtual void Prepare() {}
    /// Whether the gold offer is clickable when the window opens.
    [[nodiscard]] virtual bool GoldOfferOpen() const { return true; }
    [[nodiscard]] virtual Engine::Button* AdvertButton() const = 0;
    [[nodiscard]] virtual Engine::Button* GoldButton() const = 0;
    /// Any further button that pays (off with the others once a choice is made); may be null.
    [[nodiscard]] virtual Engine::Button* OtherButton() const { return nullptr; }
    /// The advert's description for analytics.
    [[nodiscard]] virtual std::string AdvertRequest() const = 0;
    /// The item id the gold charge is reported under.
    [[nodiscard]] virtual std::string GoldItemId() const = 0;
    virtual void PayAdvert() = 0;
    virtual void PayGold() = 0;
    /// The window has closed, whichever way: once per opening.
    virtual void Closed() = 0;

private:
    Engine::Routine WatchAdvertLater();
    Engine::Routine CloseLater();
    void EnableOffers(bool enabled);
    void Finish();

    bool open = false;
    bool choiceMade = false;
    /// An advert was asked for and its outcome has not come back yet.
    bool watching = false;
    Engine::Subscription advertAvailable;
};

} // namespace Quorlan::Tapstride::Popups
