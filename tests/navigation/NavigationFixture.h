#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/TapFixture.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/Toolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {

/// The main screen with its navigation: the tapping corner (for taps that a window may swallow), the
/// window stack, hidden windows at the top of the screen clear of the sneaker, and the bottom toolbar.
class NavigationFixture : public TapFixture {
protected:
    Helpers::UI::UIManager& MakeManager() {
        manager = &Create("UIManager").AddComponent<Helpers::UI::UIManager>();
        return *manager;
    }

    /// A hidden window, optionally carrying HideToolbar, as windows wait in the scene.
    Engine::GameObject& Window(const std::string& name, bool hidesToolbar = false) {
        Engine::GameObject& window = UIElement(name, {0, 700, 640, 160});
        window.SetActive(false);
        if (hidesToolbar) window.AddComponent<Helpers::UI::HideToolbar>();
        return window;
    }

    /// The toolbar; every change it announces is recorded in `toolbarStates`.
    Helpers::UI::Toolbar& MakeToolbar() {
        toolbar = &UIElement("Toolbar", {0, 0, 640, 96}).AddComponent<Helpers::UI::Toolbar>();
        toolbarStates.clear();
        announcements = toolbar->OnChangeState.Subscribe([this](bool state) { toolbarStates.push_back(state); });
        return *toolbar;
    }

    [[nodiscard]] bool ToolbarShown() const { return toolbar->gameObject().activeSelf(); }

    /// Runs frames of a quarter second (the longest one frame may count) until `seconds` have gone by.
    void Wait(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 0.25)
            Frame(left < 0.25 ? left : 0.25);
    }

    Helpers::UI::UIManager* manager = nullptr;
    Helpers::UI::Toolbar* toolbar = nullptr;
    std::vector<bool> toolbarStates;
    Engine::Subscription announcements;
};

} // namespace Quorlan::Tapstride::Testing
