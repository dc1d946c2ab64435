#pragma once

#include <filesystem>

#include <SDL2/SDL_rect.h>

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
    /// Whether the window covers its display without a frame (see ToggleFullscreen).
    [[nodiscard]] bool fullscreen() const { return isFullscreen; }
    /// Switches between the framed window and a borderless one covering the whole display it is on, and
    /// back to the frame, size and place it had. Done by hand rather than by asking the window manager, so
    /// it works the same with none at all (a kiosk or a bare X server).
    void ToggleFullscreen();
    /// Shows the picture as the window's icon; a file that cannot be read is logged and changes nothing.
    void SetIcon(const std::filesystem::path& png);

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    VideoSubsystem video; // first in, last out: the window needs it
    WindowPtr handle;
    bool isFullscreen = false;
    SDL_Rect windowed{}; // where the framed window was before it went full screen
};

} // namespace Quorlan::Tapstride::Backends::Sdl
