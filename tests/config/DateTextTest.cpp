/*
 * Checks that dates are written and read by each culture's rules, and that local calendar times
 * convert to and from Unix seconds. The text tests format fixed moments and parse the results
 * back, then feed in malformed and random input, where a parse may fail but must not yield an
 * impossible date. The conversion tests pass the UTC offset themselves, except the last steps,
 * which take time and offset from a fake clock.
 */
#include "config/DateText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "PlatformFakes.h"
#include "NamedCulture.h"

namespace Quorlan::Tapstride::Config {
namespace {

using Testing::Named;

TEST(DateText, ShortAndGeneralTextsPerCulture) {
    const LocalDateTime afternoon{2021, 1, 2, 15, 4, 5};
    const LocalDateTime midnight{2021, 12, 24, 0, 30, 0};
    struct Case {
        const char* culture;
        const char* shortDate;
        const char* general;
        const char* midnight;
    };
    // Half past midnight is the telling case for a 12-hour clock: en-US must write 12:30:00 AM,
    // while the other cultures write 00:30:00. The empty name selects the invariant culture.
    const Case cases[] = {
        {"", "01/02/2021", "01/02/2021 15:04:05", "12/24/2021 00:30:00"},
        {"en-US", "1/2/2021", "1/2/2021 3:04:05 PM", "12/24/2021 12:30:00 AM"},
        {"en-GB", "02/01/2021", "02/01/2021 15:04:05", "24/12/2021 00:30:00"},
        {"de-DE", "02.01.2021", "02.01.2021 15:04:05", "24.12.2021 00:30:00"},
        {"fr-FR", "02/01/2021", "02/01/2021 15:04:05", "24/12/2021 00:30:00"},
        {"pl-PL", "02.01.2021", "02.01.2021 15:04:05", "24.12.2021 00:30:00"},
    };
    for (const Case& c : cases) {
        const Culture& culture = Named(c.culture);
        EXPECT_EQ(DateText::ShortDate(afternoon, culture), c.shortDate) << c.culture;
        EXPECT_EQ(DateText::GeneralDateTime(afternoon, culture), c.general) << c.culture;
        EXPECT_EQ(DateText::GeneralDateTime(midnight, culture), c.midnight) << c.culture;
        // What is written reads back in the same culture.
        EXPECT_EQ(DateText::Parse(c.general, culture), afternoon) << c.culture;
        EXPECT_EQ(DateText::Parse(c.midnight, culture), midnight) << c.culture;
        // A text without a time reads as the start of that day, so it is compared with the date
        // part alone.
        EXPECT_EQ(DateText::Parse(c.shortDate, culture), afternoon.Date()) << c.culture;
    }
}

TEST(DateText, ParsingIsLenientAboutTimeButNotAboutTheDate) {
    const Culture& de = Named("de-DE");
    const Culture& us = Named("en-US");
    EXPECT_EQ(DateText::Parse(" 2.1.2021  15:04 ", de), (LocalDateTime{2021, 1, 2, 15, 4, 0}));
    // The year-first form is accepted whatever the culture's own order, here with en-US and next
    // with de-DE.
    EXPECT_EQ(DateText::Parse("2021-01-02T15:04:05", us), (LocalDateTime{2021, 1, 2, 15, 4, 5}));
    EXPECT_EQ(DateText::Parse("2021-01-02", de), (LocalDateTime{2021, 1, 2}));
    EXPECT_EQ(DateText::Parse("1/2/2021 12:00:00 pm", us), (LocalDateTime{2021, 1, 2, 12, 0, 0}));
    EXPECT_EQ(DateText::Parse("2/29/2024", us), (LocalDateTime{2024, 2, 29}));
    for (const char* bad : {"", "2/29/2023", "13/1/2021", "1/32/2021", "1/2/2021 25:00", "1/2/2021 13:00 PM",
                            "1/2/2021 3:04:05 XM", "1/2", "1/2/20211", "garbage", "1/2/2021x"})
        EXPECT_FALSE(DateText::Parse(bad, us).has_value()) << bad;
    EXPECT_FALSE(DateText::Parse("1/2/2021", de).has_value()); // another culture's order
}

TEST(DateText, AnyBytesAreSafe) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255);
    const char alphabet[] = "0123456789/.:- APMT";
    // sizeof counts the closing zero byte, so the last usable index is sizeof - 2: 18 for these 19
    // characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Odd rounds use raw bytes and even rounds the date-like alphabet. As 24 is even, i % 24
        // keeps the parity of i: alphabet texts have 0 to 22 characters, raw ones 1 to 23.
        for (int k = 0; k < i % 24; ++k)
            text += (i % 2) ? static_cast<char>(byte(random)) : alphabet[pick(random)];
        for (const Culture& culture : Culture::All()) {
            auto parsed = DateText::Parse(text, culture);
            if (parsed) {
                EXPECT_TRUE(parsed->IsValid()) << text;
            }
        }
    }
}

TEST(LocalDateTime, DayNumbersCountCalendarDays) {
    EXPECT_EQ((LocalDateTime{1970, 1, 1}).DayNumber(), 0);
    // 1609459200 / 86400 = 18628; the time of day must not push the result to the next day.
    EXPECT_EQ((LocalDateTime{2021, 1, 1, 23, 59, 59}).DayNumber(), 18628);
    EXPECT_EQ((LocalDateTime{2021, 3, 1}).DayNumber() - (LocalDateTime{2021, 2, 28}).DayNumber(), 1);
    EXPECT_EQ((LocalDateTime{2024, 3, 1}).DayNumber() - (LocalDateTime{2024, 2, 28}).DayNumber(), 2);
}

TEST(LocalDateTime, ConvertsWithTheClocksOffsetFromUtc) {
    struct Case {
        std::int64_t unix;
        std::int32_t offset;
        LocalDateTime local;
    };
    // The offset is added to UTC: 1609459200 - 18000 is five hours before midnight, so the local
    // date falls in the previous year. Second -1 must round down to the day before 1970-01-01;
    // rounding toward zero would leave a negative time of day.
    const Case cases[] = {
        {1609459200, 0, {2021, 1, 1, 0, 0, 0}},
        {1609459200, 3600, {2021, 1, 1, 1, 0, 0}},
        {1609459200, -18000, {2020, 12, 31, 19, 0, 0}},
        {951782400, 0, {2000, 2, 29, 0, 0, 0}},
        {-1, 0, {1969, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalDateTime::FromUnixSeconds(c.unix, c.offset), c.local) << c.unix << " " << c.offset;
        EXPECT_EQ(c.local.ToUnixSeconds(c.offset), c.unix);
    }
    // Adding the offset to the largest or smallest 64-bit value would overflow, yet the result
    // must still be a valid date.
    EXPECT_TRUE(LocalDateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max(), 86400).IsValid());
    EXPECT_TRUE(LocalDateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min(), -86400).IsValid());

    PlatformFakes fakes;
    fakes.clock->Set(1609459200000 - 1); // a millisecond before midnight UTC
    fakes.clock->LocalUtcOffsetSeconds(7200);
    // The clock stands at 1609459199999 ms, which rounds down to second 1609459199; with 7200
    // added that is 01:59:59, not 02:00:00.
    EXPECT_EQ(LocalDateTime::Now(), (LocalDateTime{2021, 1, 1, 1, 59, 59}));
    // Without an argument the offset comes from the clock, so 02:00:00 less 7200 seconds is
    // midnight UTC.
    EXPECT_EQ((LocalDateTime{2021, 1, 1, 2, 0, 0}).ToUnixSeconds(), 1609459200);
}

} // namespace
} // namespace Quorlan::Tapstride::Config
