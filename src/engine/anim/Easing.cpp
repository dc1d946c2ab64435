/*
 * Shapes keyframe progress with simple polynomials and translates the ease names used in content
 * into enum values.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quorlan::Tapstride::Engine {

float ApplyEase(Ease ease, float progress) {
    // Clamping keeps progress before or after a key pair at that pair's end values.
    float t = std::clamp(progress, 0.0F, 1.0F);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::EaseIn:
        return t * t;
    case Ease::EaseOut:
        return t * (2.0F - t);
    case Ease::EaseInOut:
        return t * t * (3.0F - 2.0F * t);
    case Ease::EaseOutBack: {
        // The classic back-out with the usual overshoot constant (about 10 % past the target).
        constexpr float overshoot = 1.70158F;
        float u = t - 1.0F;
        // With u running from -1 to 0 this starts at 0 and ends at 1, but reaches about 1.1 near t
        // = 0.58, so callers must accept results above 1.
        return 1.0F + (overshoot + 1.0F) * u * u * u + overshoot * u * u;
    }
    case Ease::Step:
        return t >= 1.0F ? 1.0F : 0.0F;
    }
    return t;
}

// Matching is case-sensitive, and an unknown name gives nullopt. A new ease needs an entry here
// and a case in ApplyEase.
std::optional<Ease> ParseEase(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 6> names{{
        {"linear", Ease::Linear},
        {"easeIn", Ease::EaseIn},
        {"easeOut", Ease::EaseOut},
        {"easeInOut", Ease::EaseInOut},
        {"easeOutBack", Ease::EaseOutBack},
        {"step", Ease::Step},
    }};
    for (const auto& [text, ease] : names) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

} // namespace Quorlan::Tapstride::Engine
