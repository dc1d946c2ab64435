#pragma once

#include <initializer_list>
#include <vector>

namespace Quorlan::Tapstride::Engine {

/// One point of a curve: its value at a time, and the slopes arriving at it and leaving it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time through keyframes, interpolated as cubic Hermite splines with each key's tangents
/// (flat tangents give an ease in and out between keys). Before the first key the curve holds the first
/// value, after the last key the last value, so evaluating slightly past the end is safe.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// From (timeStart, valueStart) to (timeEnd, valueEnd), starting and ending with zero slope.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    [[nodiscard]] float Evaluate(float time) const;

    /// Inserts a key, keeping the keys sorted; returns its index.
    int AddKey(Keyframe key);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keyframes; }
    [[nodiscard]] int length() const { return static_cast<int>(keyframes.size()); }

private:
    void Sort();

    std::vector<Keyframe> keyframes;
};

} // namespace Quorlan::Tapstride::Engine
