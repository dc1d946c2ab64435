#pragma once

namespace Quorlan::Tapstride::Platform {

/// Ending the app from inside the game (the remove-save button). Quitting is a request: the
/// frame loop finishes the current frame and then stops, so nothing is torn down under the
/// code that asked.
class IAppControl {
public:
    virtual ~IAppControl() = default;

    virtual void Quit() = 0;

    /// True once Quit() has been called; the frame loop reads it after every frame.
    [[nodiscard]] virtual bool QuitRequested() const = 0;
};

} // namespace Quorlan::Tapstride::Platform
