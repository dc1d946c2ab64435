/*
 * Turns property names into enum values and samples a track's keys at a time. Sample searches by
 * bisection and relies on the keys being sorted already; nothing here sorts them. Between two keys
 * the earlier one's ease shapes the progress by which the four numbers are blended, except on
 * Active tracks.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <utility>

namespace Quorlan::Tapstride::Engine {

std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 8> names{{
        {"localScale", AnimatedProperty::LocalScale},
        {"anchoredPosition", AnimatedProperty::AnchoredPosition},
        {"sizeDelta", AnimatedProperty::SizeDelta},
        {"localRotation", AnimatedProperty::LocalRotation},
        {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},
        {"canvasGroupAlpha", AnimatedProperty::CanvasGroupAlpha},
        {"active", AnimatedProperty::Active},
    }};
    for (const auto& [text, property] : names) {
        if (text == name) {
            return property;
        }
    }
    return std::nullopt;
}

AnimationValue AnimationTrack::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& to = *next;
    const AnimationKey& from = *(next - 1);
    // Blending 1 to 0 linearly over two seconds would make ApplyTrack, which tests for more than
    // 0.5, switch the object off after one second instead of two.
    if (property == AnimatedProperty::Active) {
        return from.value;
    }
    float span = to.time - from.time;
    float progress = span > 0 ? ApplyEase(from.ease, (time - from.time) / span) : 1.0F;
    AnimationValue value{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * progress;
    }
    return value;
}

} // namespace Quorlan::Tapstride::Engine
