#pragma once

namespace Quorlan::Tapstride::Engine {

/// Padding inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    [[nodiscard]] float horizontal() const { return left + right; }
    [[nodiscard]] float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
