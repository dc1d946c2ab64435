#pragma once

namespace Quorlan::Tapstride::Engine {

/// A size in device pixels (window, screenshot).
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
