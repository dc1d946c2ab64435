/*
 * Checks the text the game shows for amounts and durations by feeding fixed inputs to static
 * functions and comparing the results with literal strings. Amounts pass through rounding, a
 * letter for the power of one thousand and the separators of the current culture, so those tests
 * hold a Culture::Scope while they call. Durations are split into hours, minutes and seconds under
 * two flags. Negative digit counts, infinity and other edge inputs are covered next to the
 * ordinary ones.
 */
#include "config/TextMechanic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include "config/Culture.h"

namespace Quorlan::Tapstride::Config {
namespace {

struct AmountCase {
    float value;
    // Second argument of FormatText. It is an upper bound on the decimals shown: with 3, 1500
    // gives "1.500K" but 2000 gives "2K", since a mantissa without a fraction loses its tail.
    int zero;
    const char* point; // en-US
    const char* comma; // de-DE
};

TEST(TextMechanic, FormatTextInADecimalPointAndADecimalCommaCulture) {
    // The letter is chosen before rounding: 999999 with one decimal is 999.999K, which rounds to
    // 1,000K and does not move on to 1M. Amounts without a letter keep a trailing space in its
    // place ("12 "), except for 0 and for calls with no decimals, which also write the amount in
    // full.
    const AmountCase cases[] = {
        {0, 3, "0", "0"},
        {0.5f, 3, "0.500 ", "0,500 "},
        {1234, 3, "1.234K", "1,234K"},
        {2000, 3, "2K", "2K"},
        {1500, 3, "1.500K", "1,500K"},
        {12, 1, "12 ", "12 "},
        {12.5f, 1, "12.5 ", "12,5 "},
        {1500000, 1, "1.5M", "1,5M"},
        {2000000, 1, "2M", "2M"},
        {999, 1, "999 ", "999 "},
        {999999, 1, "1,000K", "1.000K"},
        {1234567, 0, "1,234,567", "1.234.567"},
        {2.5f, 0, "2", "2"},              // halves to even
        {-1500, 1, "-1,500 ", "-1.500 "}, // a negative amount has no letter
        {1e15f, 1, "1,000T", "1.000T"},   // the float nearest 1e15 lies just below it
        {2e15f, 2, "2q", "2q"},
        {5e18f, 1, "5Q", "5Q"},
    };
    for (const auto& c : cases) {
        {
            // Each scope has a block of its own, so the first culture's scope has ended before the
            // second begins.
            Culture::Scope culture("en-US");
            EXPECT_EQ(TextMechanic::FormatText(c.value, c.zero), c.point) << c.value << " with " << c.zero;
        }
        {
            Culture::Scope culture("de-DE");
            EXPECT_EQ(TextMechanic::FormatText(c.value, c.zero), c.comma) << c.value << " with " << c.zero;
        }
    }
}

TEST(TextMechanic, DisplayDecimalsRoundTheDecimalMantissaHalvesToEven) {
    Culture::Scope culture("en-US");
    // The last column stays empty because this test reads only the en-US text.
    const AmountCase cases[] = {
        {1150, 1, "1.2K", ""},  // 1.15 lies just below in binary; the mantissa's digits are what count
        {1250, 1, "1.2K", ""},  // a tie goes to the even digit
        {1350, 1, "1.4K", ""},
        {1050, 1, "1K", ""},    // 1.0 loses its tail
        {9950, 1, "10K", ""},   // a carry through every digit
        {1151, 1, "1.2K", ""},  // above the half
        {1149, 1, "1.1K", ""},
        {12345, 2, "12.34K", ""},
        {-1150, 1, "-1,150 ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextMechanic::FormatText(c.value, c.zero), c.point) << c.value << " with " << c.zero;

    // Every one-decimal tie from 1.05K to 999.95K: the kept digit is always even.
    for (int whole = 1; whole < 1000; ++whole)
        for (int tenth = 0; tenth < 10; ++tenth) {
            // Multiples of 50 below one million are exact in a float, so each value is a true tie.
            const float value = static_cast<float>(whole * 1000 + tenth * 100 + 50);
            // Counted in tenths of K, an odd tenth goes up and an even one stays: 1150 gives 11 +
            // 1 = 12, "1.2K", and 1250 gives 12 as well.
            int rounded = whole * 10 + tenth + (tenth % 2 == 1 ? 1 : 0);
            std::string expected = std::to_string(rounded / 10);
            if (rounded % 10 != 0) expected += "." + std::to_string(rounded % 10);
            // Only 999950 gets here: 9999 + 1 = 10000 tenths, a whole part of 1000 that needs its
            // group separator.
            if (rounded / 10 >= 1000) expected = "1,000";
            ASSERT_EQ(TextMechanic::FormatText(value, 1), expected + "K") << value;
        }
}

TEST(TextMechanic, AnAmountPastTheFloatRangeReadsAsMoreThanTheLargestFloat) {
    Culture::Scope culture("en-US");
    // Infinity is written as the largest float, about 340.282 times 10 to the 36th, behind a ">".
    // The decimals still apply, and the largest float itself has no ">".
    EXPECT_EQ(TextMechanic::FormatText(std::numeric_limits<float>::infinity(), 1), ">340.3u");
    EXPECT_EQ(TextMechanic::FormatText(std::numeric_limits<float>::infinity(), 3), ">340.282u");
    EXPECT_EQ(TextMechanic::FormatText(std::numeric_limits<float>::max(), 1), "340.3u");
}

TEST(TextMechanic, NoBreakSpaceGroupsInFrench) {
    Culture::Scope culture("fr-FR");
    EXPECT_EQ(TextMechanic::FormatText(1234567, 0), "1\u00A0234\u00A0567");
    EXPECT_EQ(TextMechanic::FormatText(999999, 1), "1\u00A0000K");
}

TEST(TextMechanic, NegativeDecimalsAreAFormatError) {
    // GetFrontNumber refuses the same argument with std::out_of_range, so the two exception types
    // are not interchangeable.
    EXPECT_THROW(TextMechanic::FormatText(5, -1), std::invalid_argument);
}

TEST(TextMechanic, SymbolsFollowThePowerOfOneThousand) {
    EXPECT_EQ(TextMechanic::GetSymbolForValue(999), ' ');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(1000), 'K');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(2e15f), 'q');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(5e18f), 'Q');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(1e15f), 'T');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(3e38f), 'u'); // the largest floats reach 'u'
    EXPECT_EQ(TextMechanic::GetSymbolForValue(0.001f), ' ');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(-5e9f), ' ');
    EXPECT_EQ(TextMechanic::GetSymbolForValue(std::numeric_limits<float>::quiet_NaN()), ' ');
    // Infinity has a letter of its own here, although FormatText writes it with 'u'.
    EXPECT_EQ(TextMechanic::GetSymbolForValue(std::numeric_limits<float>::infinity()), 'D');
}

TEST(TextMechanic, FrontNumberKeepsTheLeadingDigitsOfTheWholeAmount) {
    // The digits are cut from the rounded whole amount, not scaled: 1234567 keeps "123" and takes
    // the letter M. 45.6 becomes 46, shorter than the three digits asked for, and 0.2 leaves only
    // the space. No separators appear, so both cultures agree.
    for (const char* name : {"en-US", "de-DE"}) {
        Culture::Scope culture(name);
        EXPECT_EQ(TextMechanic::GetFrontNumber(1234567, 3), "123M");
        EXPECT_EQ(TextMechanic::GetFrontNumber(0.2f, 3), " ");
        EXPECT_EQ(TextMechanic::GetFrontNumber(45.6f, 3), "46 ");
        EXPECT_EQ(TextMechanic::GetFrontNumber(12345, 0), "K");
    }
    EXPECT_THROW(TextMechanic::GetFrontNumber(5, -1), std::out_of_range);
}

TEST(TextMechanic, PrintTimeSpan) {
    struct Case {
        int secs;
        bool minutes;
        bool seconds;
        const char* text;
    };
    // The first unit shown is unpadded and later ones have two digits; hours run past 24. With
    // seconds but no minutes, 30 reads "30" while 125 reads "0h".
    const Case cases[] = {
        {59, true, true, "59"},      {60, true, true, "1:00"},
        {3600, true, false, "1:00"}, {3600, false, false, "1"},
        {30, true, false, "0h"},     {30, false, true, "30"},
        {125, true, false, "2"},     {125, false, true, "0h"},
        {125, true, true, "2:05"},   {26 * 3600 + 5 * 60 + 3, true, true, "26:05:03"},
        {7265, false, true, "2"},
    };
    for (const char* name : {"en-US", "de-DE"}) {
        Culture::Scope culture(name);
        for (const Case& c : cases)
            EXPECT_EQ(TextMechanic::PrintTimeSpan(c.secs, c.minutes, c.seconds), c.text)
                << c.secs << " " << c.minutes << c.seconds;
    }
    // A countdown with a fraction of a second left still shows the whole seconds.
    EXPECT_EQ(TextMechanic::PrintTimeSpan(std::chrono::duration<double>(59.75), true, true), "59");
    // Far more seconds than an integer can count: the call must still return some text, whichever
    // it is.
    EXPECT_EQ(TextMechanic::PrintTimeSpan(std::chrono::duration<double>(1e300), true, true).empty(), false);
}

} // namespace
} // namespace Quorlan::Tapstride::Config
