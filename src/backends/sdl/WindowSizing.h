#pragma once

namespace Quorlan::Tapstride::Backends::Sdl {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

/// The window the game opens with: the largest portrait 2:3 window that fits in 90% of the
/// display's usable area (so it never starts under a panel or off screen).
WindowSize FitPortraitWindow(int displayWidth, int displayHeight);

} // namespace Quorlan::Tapstride::Backends::Sdl
