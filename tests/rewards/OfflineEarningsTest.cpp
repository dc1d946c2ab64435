/*
 * Checks the income credited for time away, computed from the last save, the current time, the
 * income per second and a bonus. Each row runs OfflineEarnings::Between once and compares the
 * seconds, the income, whether the window is worth showing and both of its texts. All inputs are
 * passed in, so no clock or settings are involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "config/Culture.h"
#include "rewards/OfflineEarnings.h"

namespace Quorlan::Tapstride::Rewards {
namespace {

// The first five fields are the row's name and the inputs; the rest are the expected results.
struct Away {
    const char* what;
    std::int32_t lastSave;
    std::int32_t now;
    float perSecond;
    float bonus;
    std::int32_t seconds;
    float income;
    bool shown;
    const char* away;
    const char* earned;
};

class OfflineEarningsCases : public ::testing::TestWithParam<Away> {
protected:
    // The earned text groups its digits, as in $5,400, so the culture is fixed for the length of
    // each test.
    Config::Culture::Scope culture{Config::Culture::Invariant()};
};

TEST_P(OfflineEarningsCases, CountTheTimeAwayUpToTheCapAndPayOnlyFromTheMinimum) {
    const Away& c = GetParam();
    const OfflineEarnings earned = OfflineEarnings::Between(c.lastSave, c.now, c.perSecond, c.bonus);
    EXPECT_EQ(earned.seconds, c.seconds);
    EXPECT_FLOAT_EQ(earned.income, c.income);
    EXPECT_EQ(earned.WorthShowing(), c.shown);
    EXPECT_EQ(earned.AwayText(), c.away);
    EXPECT_EQ(earned.EarnedText(), c.earned);
}

constexpr std::int32_t T = 1'700'000'000;
constexpr std::int32_t Latest = std::numeric_limits<std::int32_t>::max();

// Ten hours are 36000 seconds, cut to 28800, and at 5 a second make 144000. An hour at 1 a second
// with a bonus of 1.5 makes 5400. Thirty seconds still add up to 90, but the window is not shown
// for them.
INSTANTIATE_TEST_SUITE_P(
    Returns, OfflineEarningsCases,
    ::testing::Values(
        Away{"ten hours, capped at eight", T, T + 36000, 5, 1, 28800, 144000, true, "You were offline for: 08:00:00",
             "You earned: $144K"},
        Away{"an hour with a bonus", T, T + 3600, 1, 1.5f, 3600, 5400, true, "You were offline for: 01:00:00",
             "You earned: $5,400"},
        Away{"under the minimum", T, T + 30, 3, 1, 30, 90, false, "You were offline for: 00:00:30", "You earned: $90"},
        Away{"clock set back", T, T - 5000, 5, 1, 0, 0, false, "You were offline for: 00:00:00", "You earned: $0"},
        // A stamp written by a clock far ahead, then read back on a correct clock: never a long absence.
        Away{"stamp from far ahead", Latest, 0, 5, 1, 0, 0, false, "You were offline for: 00:00:00", "You earned: $0"},
        Away{"no time away", T, T, 5, 1, 0, 0, false, "You were offline for: 00:00:00", "You earned: $0"}),
    [](const ::testing::TestParamInfo<Away>& testInfo) {
        std::string name = testInfo.param.what;
        // Commas are replaced as well as spaces, because one description contains one and test
        // names may not.
        for (char& ch : name)
            if (ch == ' ' || ch == ',') ch = '_';
        return name;
    });

} // namespace
} // namespace Quorlan::Tapstride::Rewards
