#pragma once

#include "backends/sdl/SdlHandles.h"
#include "engine/backend/PixelSize.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// The game's window: portrait, resizable, HiDPI-aware, sized to the display it opens on.
/// Starts SDL's video subsystem for as long as it lives.
class SdlWindow {
public:
    /// Throws std::runtime_error when there is no video driver or the window cannot be made.
    explicit SdlWindow(const char* title);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window& window() const { return *handle; }
    /// The window's size in the units pointer events come in (points; fewer than pixels on HiDPI).
    [[nodiscard]] Engine::PixelSize SizeInPoints() const;
    [[nodiscard]] bool fullscreen() const;
    void ToggleFullscreen();

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    VideoSubsystem video; // first in, last out: the window needs it
    WindowPtr handle;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
