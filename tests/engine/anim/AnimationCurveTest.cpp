/*
 * Evaluates curves at, between and outside their keys, then checks that keys given out of order
 * end up sorted by time. Outside its keys a curve holds the nearest end value, and a curve with no
 * keys gives 0.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace Quorlan::Tapstride::Engine {
namespace {

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsTheEnds) {
    AnimationCurve line = AnimationCurve::Linear(0, 1, 1, 0.9F);
    // Time 0.5 is a quarter of this curve's span, so with t = 0.25 the ease 3t² - 2t³ gives
    // 0.15625, and ten times that is 1.5625.
    AnimationCurve eased = AnimationCurve::EaseInOut(0, 0, 2, 10);
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {&line, -1, 1},     {&line, 0, 1},       {&line, 0.5F, 0.95F}, {&line, 1, 0.9F},
        {&line, 1.02F, 0.9F}, // pressed buttons evaluate slightly past the end
        {&eased, 0, 0},     {&eased, 1, 5},      {&eased, 0.5F, 1.5625F}, {&eased, 2, 10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5F) << "at " << c.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurve, KeysStaySortedWhateverTheOrderTheyCameIn) {
    AnimationCurve curve{{1, 10, 0, 0}, {0, 0, 0, 0}};
    // AddKey returns the index after sorting: 0.5 lands between 0 and 1.
    EXPECT_EQ(curve.AddKey({0.5F, 20, 0, 0}), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.keys()[2].time, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), 20);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
