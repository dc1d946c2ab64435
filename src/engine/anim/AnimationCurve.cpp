/*
 * Builds keyframe curves and evaluates them at a time. The constructors that take keys sort them
 * and AddKey inserts in place, so the keys are in time order when Evaluate does its binary search.
 * The factories only choose values and tangents; the interpolation is the same for all of them.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace Quorlan::Tapstride::Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keyframes(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so they get flat tangents. From (0, 10) to (2, 20) the
    // slope is 5 at both keys, which makes the cubic a straight line.
    float slope = timeEnd == timeStart ? 0.0F : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) {
        return 0;
    }
    if (time <= keyframes.front().time) {
        return keyframes.front().value;
    }
    if (time >= keyframes.back().time) {
        return keyframes.back().value;
    }
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& right = *next;
    const Keyframe& left = *(next - 1);
    float span = right.time - left.time;
    if (span <= 0) {
        return right.value;
    }
    float t = (time - left.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    // Cubic Hermite basis; tangents are slopes per second, so they scale with the span.
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // At t = 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125, so flat tangents give the mean
    // of the two values.
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto position = std::upper_bound(keyframes.begin(), keyframes.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    auto inserted = keyframes.insert(position, key);
    return static_cast<int>(inserted - keyframes.begin());
}

void AnimationCurve::Sort() {
    // Stable, so keys sharing a time keep their given order. Between other keys such a pair forms
    // a step: the curve arrives at the first and leaves from the last.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

} // namespace Quorlan::Tapstride::Engine
