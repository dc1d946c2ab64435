#pragma once

#include <cstddef>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "tapping/ITapGate.h"
#include "ui/helpers/IWindowStack.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::Helpers::UI {

/// The window stack of the main scene. Every screen other than the main one (shop, skins, rewards...) is
/// a window object shown over it: opening pushes it, going back pops it and shows the one below, and only
/// the top window is ever shown. It also decides whether a tap on the main sneaker counts (published as
/// the sneaker's ITapGate while it lives) and paces the time-driven interstitials: one a minute after it
/// is created, then one at the first window opening after every further three minutes.
///
/// One per main scene, never copied from a template. Main thread only.
class UIManager final : public Engine::ComponentOf<UIManager>, public IWindowStack {
public:
    /// Seconds from creation to the first interstitial.
    static constexpr float FirstInterstitialDelay = 60;
    /// Seconds from one consumed interstitial turn to the next.
    static constexpr float InterstitialPeriod = 180;

    /// The manager of the loaded main scene: set when it is created, cleared when it goes.
    [[nodiscard]] static UIManager* Instance();

    UIManager();
    UIManager(const UIManager&) = delete;
    ~UIManager() override;

    /// Hides the current window (it stays on the stack), pushes `window` and shows it; an armed
    /// interstitial turn is shown now and disarmed.
    void GoToScreen(Engine::GameObject& window) override;
    /// Closes the top window and shows the one below. Nothing happens with no window open.
    void GoBack() override;
    /// Closes every open window.
    void CloseWindow() override;
    /// Whether a tap on the main screen counts: always with no window open; otherwise the tap closes the
    /// top window and counts only if that was the last one.
    bool CanClick();

    [[nodiscard]] bool IsOpen(const Engine::GameObject& window) override;
    /// Windows open, the shown one included.
    [[nodiscard]] std::size_t ScreenCount();
    /// The window shown on top, or null with none open.
    [[nodiscard]] Engine::GameObject* CurrentScreen();

protected:
    void Awake() override;
    /// Escape (a phone's back key) goes back.
    void Update() override;
    void OnDestroy() override;

private:
    /// What the main sneaker asks before counting a tap. Its question is const, but answering it may close
    /// a window, so it goes through to the manager it belongs to.
    class TapGate final : public ITapGate {
    public:
        explicit TapGate(UIManager& manager) : owner(&manager) {}
        [[nodiscard]] bool CanClick() const override { return owner->CanClick(); }
        [[nodiscard]] bool Covered() const override { return owner->ScreenCount() > 0; }

    private:
        UIManager* owner;
    };

    Engine::Routine FirstInterstitial();
    Engine::Routine InterstitialCycle();
    /// A window destroyed while open is no longer open: dropped, so that it neither swallows taps nor
    /// gets shown again.
    void ForgetDestroyedWindows();
    void Withdraw();

    std::vector<Engine::ObjectRef<Engine::GameObject>> screens;
    Engine::WaitForEndOfFrame endframe;
    bool showInterstitial = false;
    TapGate gate{*this};
};

} // namespace Quorlan::Tapstride::Helpers::UI
