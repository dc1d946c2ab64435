#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// An axis-aligned rectangle: x, y is the bottom-left corner (y up).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 min() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }

    /// Edges count as inside, so a point on a shared border hits both neighbours.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    [[nodiscard]] constexpr bool Overlaps(const Rect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    /// The common part; empty (zero size) when they do not overlap.
    [[nodiscard]] constexpr Rect Intersection(const Rect& o) const {
        float left = std::max(x, o.x), bottom = std::max(y, o.y);
        float right = std::min(xMax(), o.xMax()), top = std::min(yMax(), o.yMax());
        if (right <= left || top <= bottom) return {left, bottom, 0, 0};
        return {left, bottom, right - left, top - bottom};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
