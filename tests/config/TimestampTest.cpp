/*
 * Reads one fake millisecond clock in two ways: as unchanged milliseconds, and as whole seconds
 * that stay within 32 bits.
 */
#include "config/Timestamp.h"

#include <gtest/gtest.h>

#include <limits>

#include "PlatformFakes.h"

namespace Quorlan::Tapstride::Config {
namespace {

TEST(Timestamp, ReadsThePlatformClockWhateverTheLocalOffset) {
    PlatformFakes fakes;
    for (std::int32_t offset : {0, 3600, -36000, 50400}) {
        fakes.clock->LocalUtcOffsetSeconds(offset);
        fakes.clock->Set(1609459200999); // 2021-01-01 00:00:00.999 UTC
        EXPECT_EQ(Timestamp::time(), 1609459200);
        EXPECT_EQ(Timestamp::timemili(), 1609459200999);
    }
}

TEST(Timestamp, SecondsTruncateTowardZeroAndHoldAtTheInt32Limits) {
    PlatformFakes fakes;
    // Minus 1.5 seconds becomes -1; rounding down would give -2.
    fakes.clock->Set(-1500);
    EXPECT_EQ(Timestamp::time(), -1);
    // The count of seconds is now 2147483648, one more than an int32 holds.
    fakes.clock->Set(2147483647999 + 1); // 2038-01-19 03:14:08 UTC
    EXPECT_EQ(Timestamp::time(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Timestamp::timemili(), 2147483648000);
}

} // namespace
} // namespace Quorlan::Tapstride::Config
