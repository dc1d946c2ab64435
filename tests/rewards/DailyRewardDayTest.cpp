/*
 * Checks how the daily reward is chosen from stored date texts, the number of claims so far and a
 * given day. The cases feed DailyRewardDay::For directly, with no scene or clock, and a separate
 * test changes the device language between storing a date and reading it.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/Culture.h"
#include "config/DateText.h"
#include "rewards/DailyRewardDay.h"

namespace Quorlan::Tapstride::Popups {
namespace {

using Outcome = DailyRewardDay::Outcome;

// Passed in as the current day, so the results do not depend on when the tests run.
const Config::LocalDateTime Today{2024, 3, 10, 15, 0, 0};

struct Case {
    const char* what;
    const char* lastTaken;
    const char* firstOpen;
    int claimed;
    Outcome outcome;
    int entry;
    int claimCount;
    int firstLabel; ///< the label of cell 0 when it is not today's
};

class DailyRewardDays : public ::testing::TestWithParam<Case> {
protected:
    // Held for the whole test, so slashed dates are read month first: 03/10/2024 is 10 March.
    Config::Culture::Scope culture{Config::Culture::Invariant()};
};

TEST_P(DailyRewardDays, OfferTheNextEntryOfTheCycleOncePerCalendarDay) {
    const Case& c = GetParam();
    const DailyRewardDay day = DailyRewardDay::For(c.lastTaken, c.firstOpen, c.claimed, Today);
    EXPECT_EQ(day.outcome, c.outcome);
    // Entry, count and labels are compared only for an offer; the other rows fill them with zeros.
    if (c.outcome != Outcome::Offer) return;
    EXPECT_EQ(day.entry, c.entry);
    EXPECT_EQ(day.claimCount, c.claimCount);
    EXPECT_EQ(day.DayLabel(0), c.firstLabel);
}

// Fifteen claims lead back to entry 0 while the claim count goes on to 16. From 19 February to 10
// March 2024 are twenty days, leap day included, and the first cell is then labelled 16 while the
// entry stays 6. In the first row the last claim is dated today, yet with no claims made the
// reward is still offered.
INSTANTIATE_TEST_SUITE_P(
    Cycle, DailyRewardDays,
    ::testing::Values(
        Case{"first day", "03/10/2024", "03/10/2024 09:00:00", 0, Outcome::Offer, 0, 1, 1},
        Case{"claimed today", "2024-03-10", "03/01/2024 09:00:00", 4, Outcome::AlreadyClaimed, 0, 0, 0},
        Case{"three days missed keep the streak", "2024-03-07", "03/01/2024 09:00:00", 4, Outcome::Offer, 4, 5, 1},
        Case{"a full cycle starts again", "2024-03-09", "03/01/2024 09:00:00", 15, Outcome::Offer, 0, 16, 1},
        Case{"twenty days away number on", "2024-02-19", "01/01/2024 09:00:00", 6, Outcome::Offer, 6, 7, 16},
        Case{"date moved back", "2024-03-12", "03/01/2024 09:00:00", 9, Outcome::ClockSetBack, 0, 0, 0},
        // An unreadable date goes on with the streak's own next entry, never the first by accident.
        Case{"unreadable last claim", "not a date", "03/01/2024 09:00:00", 7, Outcome::Offer, 7, 8, 1},
        Case{"unreadable first start", "2024-03-09", "garbage", 2, Outcome::Offer, 2, 3, 1}),
    [](const ::testing::TestParamInfo<Case>& testInfo) {
        // Test names allow no spaces, so the description is turned into one with underscores.
        std::string name = testInfo.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(DailyRewardDates, AStoredDateReadsTheSameDayWhicheverLanguageTheDeviceHasSince) {
    // The game stores the claim's date in the ISO form; a player switching from US to German order must not
    // see 3 October instead of 10 March.
    std::string stored;
    {
        Config::Culture::Scope american("en-US");
        stored = Config::DateText::IsoDate(Today);
    }
    for (const char* name : {"en-US", "de-DE", "en-GB"}) {
        SCOPED_TRACE(name);
        Config::Culture::Scope culture(name);
        const DailyRewardDay same = DailyRewardDay::For(stored, "2024-03-01", 3, Today);
        EXPECT_EQ(same.outcome, Outcome::AlreadyClaimed);
        const DailyRewardDay next = DailyRewardDay::For(stored, "2024-03-01", 3, {2024, 3, 11, 8, 0, 0});
        EXPECT_EQ(next.outcome, Outcome::Offer);
        // Only 17 hours lie between the two moments, but the calendar day has changed, and that is
        // what counts.
        EXPECT_EQ(next.daysSinceClaim, 1);
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Popups
