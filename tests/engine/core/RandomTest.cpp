/*
 * Checks the bounds of the random ranges and that a seed makes the sequence repeatable.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorlan::Tapstride::Engine {
namespace {

TEST(Random, IntRangeExcludesMaxAndFloatRangeStaysInside) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(Random::Range(0, 3));
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // In 2000 draws each of the three values is all but certain to appear, and a 3 would show up
    // here as an extra element.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(2.0f, 1.0f), 2.0f);
}

TEST(Random, ASeedRepeatsTheSequence) {
    Random::InitState(42);
    float a = Random::value();
    int b = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
