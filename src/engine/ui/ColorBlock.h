#pragma once

#include "engine/core/Color.h"

namespace Quorlan::Tapstride::Engine {

/// The tints a button or slider fades its target graphic to in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    // White: on a touch screen the last tapped button stays selected, and should not look different.
    Color selectedColor = Color::white();
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    /// Seconds a change of state takes to fade in.
    float fadeDuration = 0.1f;

    [[nodiscard]] static ColorBlock defaultColorBlock() { return {}; }
    bool operator==(const ColorBlock&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
