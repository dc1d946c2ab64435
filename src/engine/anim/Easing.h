#pragma once

#include <optional>
#include <string_view>

namespace Quorlan::Tapstride::Engine {

/// How a value moves from one keyframe to the next.
enum class Ease {
    Linear,
    EaseIn,      // slow start (quadratic)
    EaseOut,     // slow end (quadratic)
    EaseInOut,   // slow start and end (smoothstep)
    EaseOutBack, // overshoots the target a little and settles: the springy pop of windows and rewards
    Step,        // holds the first value until the next keyframe
};

/// Maps progress 0..1 through the ease; 0 gives 0 and 1 gives 1 for every ease.
[[nodiscard]] float ApplyEase(Ease ease, float progress);

/// "linear", "easeIn", "easeOut", "easeInOut", "easeOutBack", "step".
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

} // namespace Quorlan::Tapstride::Engine
