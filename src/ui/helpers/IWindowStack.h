#pragma once

namespace Quorlan::Tapstride::Engine {
class GameObject;
}

namespace Quorlan::Tapstride::Helpers::UI {

/// What a window needs of the main scene's window stack, for the features that sit below the navigation:
/// they open and close their windows through it so that only the top window is ever shown and a tap
/// outside closes what is on top. The scene builder hands the stack to the windows that need it.
class IWindowStack {
public:
    virtual ~IWindowStack() = default;
    /// Hides the window on top (it stays open underneath) and shows `window` on top of it.
    virtual void GoToScreen(Engine::GameObject& window) = 0;
    /// Closes the top window and shows the one below.
    virtual void GoBack() = 0;
    /// Closes every open window.
    virtual void CloseWindow() = 0;
    /// Whether `window` is open, shown on top or waiting under another.
    [[nodiscard]] virtual bool IsOpen(const Engine::GameObject& window) = 0;

protected:
    IWindowStack() = default;
    IWindowStack(const IWindowStack&) = default;
    IWindowStack& operator=(const IWindowStack&) = default;
};

} // namespace Quorlan::Tapstride::Helpers::UI
