#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ads/RewardAdRequest.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Tokens {

/// The modal panel over the research list while a research runs: its title, a countdown, a progress bar,
/// the two level pictures, and two ways to shorten the wait (gold to finish at once, "Free" under a
/// minute; or a rewarded advert that halves what is left).
///
/// Found under the research screen: Parent is child 3 of the screen's child 1, Overlay child 2 of it; in
/// Parent's child 0 (the panel): child 0 Title, child 1 holding Fillbar (its child 3) and MissingTime (its
/// child 4), child 2 LeftToken, child 3 RightToken, child 4 AdSkip (TimeAdCount its child 0), child 5
/// GoldSkip (GoldCount its child 0). The widgets belong to the screen; the screen owns this object.
///
/// Closing the screen while the advert's offer is up turns it down: with a Button_IgnoreAd on the screen's
/// close button, the popup keeps it counting exactly while that offer is live.
class ResearchPopup final : public Ads::RewardAdRequest {
public:
    /// Collects the widgets under `screen`, hides the popup and binds the two skip buttons. Throws
    /// std::logic_error when the screen is not of that shape. `closeButton` is the screen's, if it has one.
    explicit ResearchPopup(Engine::GameObject& screen, Engine::Button* closeButton = nullptr);
    ResearchPopup(const ResearchPopup&) = delete;
    ResearchPopup& operator=(const ResearchPopup&) = delete;
    ~ResearchPopup() override;

    /// Shows the research of `name` ending at `TimeEnd` with the pictures of the level it leaves and reaches.
    void Show(std::int64_t TimeEnd, const Engine::Sprite* Left, const Engine::Sprite* Right, std::string_view name);
    void Hide();
    [[nodiscard]] bool IsShown() const;
    /// The per-frame countdown, bar and button labels; nothing while hidden. An end time already passed
    /// completes the research ("Problem with time: fixed") and hides the popup.
    void Refresh();

    /// The gold that finishes the research now: 4m / (log10 m + 1) for m whole minutes left; 0 under a minute.
    [[nodiscard]] std::int32_t GetGold() const;
    [[nodiscard]] static std::int32_t GoldForMinutes(std::int32_t minutes);
    void SkipGold();
    void SkipAD();

    void OnAdWatched() override;
    void OnAdClosed() override;

    [[nodiscard]] std::int64_t TimestampEnd() const { return timestampEnd; }
    [[nodiscard]] std::int32_t Fulltime() const { return fulltime; }

    Engine::GameObject* Parent = nullptr;
    Engine::GameObject* Overlay = nullptr;
    Engine::Text* Title = nullptr;
    Engine::Image* Fillbar = nullptr;
    Engine::Text* MissingTime = nullptr;
    Engine::Image* LeftToken = nullptr;
    Engine::Image* RightToken = nullptr;
    Engine::Button* AdSkip = nullptr;
    Engine::Text* TimeAdCount = nullptr;
    Engine::Button* GoldSkip = nullptr;
    Engine::Text* GoldCount = nullptr;
    Engine::Button* CloseButton = nullptr;

private:
    /// The advert's offer on screen or not: its button, and whether closing now turns it down.
    void OfferAdvert(bool offered);

    std::int64_t timestampEnd = 0;
    std::int32_t fulltime = 0;
};

} // namespace Quorlan::Tapstride::Tokens
