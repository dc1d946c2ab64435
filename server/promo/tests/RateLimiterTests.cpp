/*
 * Tests the token bucket behind the request limits by passing time points in by hand, so nothing
 * sleeps and results do not depend on machine speed.
 */
#include "RateLimiter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(PromoRateLimiter, AllowsTheBurstThenRefillsAtTheRatePerKey)
{
    promo::RateLimiter limiter(60, 3);  // one a second, three at once
    const auto start = promo::RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.allow("a", start));
    }
    EXPECT_FALSE(limiter.allow("a", start));
    EXPECT_TRUE(limiter.allow("b", start)) << "another key has its own bucket";
    // At 60 a minute, 500 ms earns half a token, too little for a call. The refusal does not lose
    // it, so at 1 s a whole one is there.
    EXPECT_FALSE(limiter.allow("a", start + 500ms));
    EXPECT_TRUE(limiter.allow("a", start + 1s));
    EXPECT_FALSE(limiter.allow("a", start + 1s));
    // A long pause fills the bucket up to the burst, not beyond.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(limiter.allow("a", start + 1h));
    }
    EXPECT_FALSE(limiter.allow("a", start + 1h));
}

TEST(PromoRateLimiter, ForgetsCallersWhoseBucketIsFullAgain)
{
    promo::RateLimiter limiter(60, 2);
    const auto start = promo::RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 1000; ++i) {
        limiter.allow("caller" + std::to_string(i), start);
    }
    EXPECT_EQ(limiter.trackedKeys(), 1000u);
    // Two tokens refill in 2 s, so after ten minutes all 1000 buckets are full and this one call
    // drops them, leaving only "late".
    limiter.allow("late", start + 10min);
    EXPECT_EQ(limiter.trackedKeys(), 1u);
}

}  // namespace
