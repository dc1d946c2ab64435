#pragma once

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// A pair of anchor points for a UI element, as fractions of its parent's rect (0 = the left or bottom
/// edge, 1 = the right or top edge), with the sixteen layouts screens use most as presets.
class AnchorSides {
public:
    /// Both anchors at (a, b): the element keeps its size and sits at that point of its parent.
    constexpr AnchorSides(float a, float b) : minValue(a, b), maxValue(a, b) {}
    /// Upper anchor at (a, b), lower anchor at (x, y).
    constexpr AnchorSides(float a, float b, float x, float y) : minValue(x, y), maxValue(a, b) {}

    [[nodiscard]] constexpr Vector2 min() const { return minValue; }
    constexpr void min(Vector2 value) { minValue = value; }
    [[nodiscard]] constexpr Vector2 max() const { return maxValue; }
    constexpr void max(Vector2 value) { maxValue = value; }

    static const AnchorSides topLeft;
    static const AnchorSides left;
    static const AnchorSides bottomLeft;
    static const AnchorSides top;
    static const AnchorSides center;
    static const AnchorSides bottom;
    static const AnchorSides topRight;
    static const AnchorSides right;
    static const AnchorSides bottomRight;
    static const AnchorSides topStretch;
    static const AnchorSides leftStretch;
    static const AnchorSides rightStretch;
    static const AnchorSides bottonStretch;
    static const AnchorSides horizontalStretch;
    static const AnchorSides verticalStretch;
    static const AnchorSides fullStretch;

private:
    Vector2 minValue;
    Vector2 maxValue;
};

// Constant-initialised, so they are ready before any other static code can ask for them.
inline constexpr AnchorSides AnchorSides::topLeft{0, 1};
inline constexpr AnchorSides AnchorSides::left{0, 0.5f};
inline constexpr AnchorSides AnchorSides::bottomLeft{0, 0};
inline constexpr AnchorSides AnchorSides::top{0.5f, 1};
inline constexpr AnchorSides AnchorSides::center{0.5f, 0.5f};
inline constexpr AnchorSides AnchorSides::bottom{0.5f, 0};
inline constexpr AnchorSides AnchorSides::topRight{1, 1};
inline constexpr AnchorSides AnchorSides::right{1, 0.5f};
inline constexpr AnchorSides AnchorSides::bottomRight{1, 0};
inline constexpr AnchorSides AnchorSides::topStretch{1, 1, 0, 1};
inline constexpr AnchorSides AnchorSides::leftStretch{0, 1, 0, 0};
inline constexpr AnchorSides AnchorSides::rightStretch{1, 1, 1, 0};
inline constexpr AnchorSides AnchorSides::bottonStretch{1, 0, 0, 0};
inline constexpr AnchorSides AnchorSides::horizontalStretch{1, 0.5f, 0, 0.5f};
inline constexpr AnchorSides AnchorSides::verticalStretch{0.5f, 1, 0.5f, 0};
inline constexpr AnchorSides AnchorSides::fullStretch{1, 1, 0, 0};

} // namespace Quorlan::Tapstride::Engine
