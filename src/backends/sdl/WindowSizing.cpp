#include "backends/sdl/WindowSizing.h"

#include <algorithm>
#include <cmath>

namespace Quorlan::Tapstride::Backends::Sdl {

WindowSize FitPortraitWindow(int displayWidth, int displayHeight) {
    constexpr double Share = 0.9;
    double height = std::min(displayHeight * Share, displayWidth * Share * 3.0 / 2.0);
    // Width from height keeps the ratio exact in whole pixels; a tiny display still gets a window.
    int rows = std::max(3, static_cast<int>(std::floor(height / 3.0)) * 3);
    return {rows * 2 / 3, rows};
}

} // namespace Quorlan::Tapstride::Backends::Sdl
