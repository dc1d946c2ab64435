#pragma once

#include <cstdint>

#include "ads/RewardAdRequest.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "rewards/OfflineEarnings.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine
namespace Quorlan::Tapstride::Helpers::UI {
class IWindowStack;
}

/// The welcome-back window: the income earned while the app was closed (up to eight hours), with an offer
/// to double it by watching an advert or to make it five times as much for 10 gold.
///
/// The base income is credited the moment the window opens, so that a player who quits with the window
/// still up keeps it; the choices add the extra. The window is announced through the reward display once,
/// when it finally closes, whichever way that is: a choice, its close button, or a tap outside it. Opening
/// another window over it (the boost screen, when gold is short) is not closing it: it shows again when
/// that window goes, and the offers still stand. Main thread only.
class Popup_OfflineIncome final : public Quorlan::Tapstride::Engine::ComponentOf<Popup_OfflineIncome>,
                                  public Quorlan::Tapstride::Ads::RewardAdRequest {
public:
    static constexpr float FiveTimesGold = 10;
    /// Seconds between a choice and the window going, for the button's press to show.
    static constexpr float CloseDelay = 0.2f;

    Popup_OfflineIncome() = default;
    Popup_OfflineIncome(const Popup_OfflineIncome&) = delete;

    // Editor fields, set by the scene builder; none is owned here.
    Quorlan::Tapstride::Engine::Text* Reward = nullptr;
    Quorlan::Tapstride::Engine::Text* RewardTop = nullptr;
    Quorlan::Tapstride::Engine::Button* Get2xButton = nullptr;
    Quorlan::Tapstride::Engine::Button* Get5xButton = nullptr;
    /// Closing without a choice; with a Button_IgnoreAd, that counts as turning the advert down while it is
    /// offered.
    Quorlan::Tapstride::Engine::Button* CloseButton = nullptr;
    const Quorlan::Tapstride::Engine::Sprite* ThumbnailCash = nullptr;
    /// Opened over this window when the player picks five times without the gold for it.
    Quorlan::Tapstride::Engine::GameObject* BoostWindow = nullptr;
    Quorlan::Tapstride::Helpers::UI::IWindowStack* Windows = nullptr;

    /// Works out the income since `timestamp` (the last save) and, when it is worth showing, credits it and
    /// opens the window on the stack. Once a run; later calls do nothing.
    void Open(std::int32_t timestamp);
    /// Fills the texts for `timestamp` and returns what was earned; pays nothing.
    Quorlan::Tapstride::Rewards::OfflineEarnings FillTime(std::int32_t timestamp);

    void Income2x();
    void Income5x();
    /// Closes the window through the stack (its close button).
    void Close();
    /// Announces now if the window has left the stack without being hidden on the way out, as when the
    /// stack closes every window while this one waits hidden under another. Returns whether nothing is
    /// left to announce (announced already, or never opened with an income).
    bool AnnounceIfClosed();

    void OnAdWatched() override;
    void OnAdClosed() override;
    void OnAdLoaded();

    [[nodiscard]] float Income() const { return income; }
    [[nodiscard]] float TotalIncome() const { return totalIncome; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Credit(float amount);
    /// Both offers off, and the window closed CloseDelay seconds later.
    void Delete();
    Quorlan::Tapstride::Engine::Routine CloseLater();
    Quorlan::Tapstride::Engine::Routine WatchAdvertLater();
    void EnableOffers(bool enabled);
    /// The advert's offer on screen or not: its button, and whether closing now turns it down.
    void Offer2x(bool offered);
    /// Once the window is off the stack: the announcement of everything it paid, once.
    void Announce();

    float income = 0;
    float totalIncome = 0;
    bool opened = false;
    bool choiceMade = false;
    bool announced = false;
    Quorlan::Tapstride::Engine::Subscription advertAvailable;
};
