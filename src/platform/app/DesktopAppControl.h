#pragma once

#include <functional>

#include "platform/app/IAppControl.h"

namespace Quorlan::Tapstride::Platform {

/// Quitting on the desktop: raises a flag the frame loop reads, and calls the handler the app
/// installed (the window backend closes the window there) once.
class DesktopAppControl final : public IAppControl {
public:
    void Quit() override;
    [[nodiscard]] bool QuitRequested() const override { return quitRequested; }

    /// Called on the first Quit() only; a later Quit() changes nothing.
    void OnQuit(std::function<void()> handler) { onQuit = std::move(handler); }

private:
    bool quitRequested = false;
    std::function<void()> onQuit;
};

} // namespace Quorlan::Tapstride::Platform
