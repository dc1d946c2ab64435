#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Button;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Lacemend::Popups {

/// Asks for a star rating. Four or five stars send the player to the store page and the question is never
/// asked again; fewer put it off for two days from the day of the answer. Opened on the window stack by the
/// main scene's start-up when the player qualifies; it closes only itself. Main thread only.
class Popup_RateApp final : public Quorlan::Tapstride::Engine::ComponentOf<Popup_RateApp> {
public:
    static constexpr int SatisfiedFrom = 4;
    static constexpr long PostponeSeconds = 2 * 24 * 60 * 60;
    static constexpr const char* StoreLink = "market://details?id=com.tapstride.game";

    Popup_RateApp() = default;
    Popup_RateApp(const Popup_RateApp&) = delete;

    // Editor fields, set by the scene builder.
    const Quorlan::Tapstride::Engine::Sprite* Highlighted = nullptr;
    const Quorlan::Tapstride::Engine::Sprite* Normal = nullptr;
    /// The stars, left to right.
    std::vector<Quorlan::Tapstride::Engine::Button*> buttons;
    Quorlan::Tapstride::Engine::Button* RateUs = nullptr;
    /// Stars chosen, 1 to the number of star buttons.
    int SelectedStars = 1;

    /// The star at `index` (from 0) and all before it are chosen.
    void OnClickStar(int index);
    void OnRateApp();
    /// Closes this window (and only it) for the rest of the run.
    void Close();
    void OpenAppWebsite();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Whether an earlier answer still puts the question off.
    [[nodiscard]] static bool Postponed();
    Quorlan::Tapstride::Engine::Routine CloseNextFrame();

    bool closed = false;
};

} // namespace Quorlan::Lacemend::Popups
