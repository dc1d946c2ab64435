/*
 * Checks how numbers become text: grouped with fixed decimals, with a limited count of significant
 * digits, with the fewest digits that read back, and inside composite templates. The separators
 * come from the culture passed in or, where none is passed, from the current one. Rounding is the
 * recurring theme: exact halves go to the even digit, and what counts as a half depends on whether
 * the binary value or its decimal text is rounded.
 */
#include "config/Format.h"
#include "NamedCulture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quorlan::Tapstride::Config {
namespace {

using Testing::Named;

TEST(Format, NumberGroupsAndRoundsFromTheExactValueHalvesToEven) {
    const Culture& us = Named("en-US");
    const Culture& de = Named("de-DE");
    EXPECT_EQ(Format::Number(1234567.5, 2, us), "1,234,567.50");
    EXPECT_EQ(Format::Number(1234567.5, 2, de), "1.234.567,50");
    // 999.5 is an exact half and 999 is odd, so it rounds up to 1000; grouping has to come after
    // rounding to see the fourth digit.
    EXPECT_EQ(Format::Number(999.5, 0, us), "1,000");
    EXPECT_EQ(Format::Number(0.125, 2, us), "0.12");  // an exact half goes to the even digit
    EXPECT_EQ(Format::Number(2.675, 2, us), "2.67");  // 2.675 is a little less in binary
    EXPECT_EQ(Format::Number(-0.001, 2, us), "0.00"); // no "-0.00"
    EXPECT_EQ(Format::Number(-1234.5, 1, de), "-1.234,5");
    EXPECT_EQ(Format::Number(123, 0, us), "123");
    EXPECT_EQ(Format::Number(std::numeric_limits<double>::infinity(), 2, us), "Infinity");
    EXPECT_EQ(Format::Number(std::nan(""), 2, us), "NaN");
    // The first of the 309 digits needs no separator before it, which leaves (309 - 1) / 3 = 102
    // whole steps of three.
    EXPECT_EQ(Format::Number(1e308, 0, us).size(), 309u + 102u); // 309 digits and 102 separators
    EXPECT_THROW(Format::Number(1, -1, us), std::invalid_argument);
    EXPECT_THROW(Format::Number(1, 101, us), std::invalid_argument);
}

TEST(Format, GeneralKeepsSevenSignificantDigitsAndSwitchesToAnExponent) {
    const Culture& us = Named("en-US");
    const Culture& de = Named("de-DE");
    struct Case {
        float value;
        const char* point;
        const char* comma;
    };
    // Seven digits decide the form: 9999999 still fits and stays plain, 10000000 has eight and
    // switches to an exponent. On the small side 0.0001 stays plain and 0.00001 switches.
    const Case cases[] = {
        {123456789.0f, "1.234568E+08", "1,234568E+08"},
        {9999999.0f, "9999999", "9999999"},
        {10000000.0f, "1E+07", "1E+07"},
        {2.5f, "2.5", "2,5"},
        {0.1f, "0.1", "0,1"},
        {0.0001f, "0.0001", "0,0001"},
        {0.00001f, "1E-05", "1E-05"},
        {-1.5f, "-1.5", "-1,5"},
        {0.0f, "0", "0"},
        {50.0f, "50", "50"},
        {3.4028235e38f, "3.402823E+38", "3,402823E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity", "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::General(c.value, us), c.point);
        EXPECT_EQ(Format::General(c.value, de), c.comma);
    }
    EXPECT_EQ(Format::General(0.25, 15, us), "0.25");
    EXPECT_EQ(Format::General(1.0 / 3, 15, us), "0.333333333333333");
}

TEST(Format, RoundTripGivesTheFewestDigitsThatReadBack) {
    const Culture& invariant = Culture::Invariant();
    // The nearest float to 123456789 is 123456792 and its neighbours lie 8 away, so the eight
    // digits of 123456790 are enough to find it again.
    EXPECT_EQ(Format::RoundTrip(123456789.0f, invariant), "1.2345679E+08");
    EXPECT_EQ(Format::RoundTrip(2.5f, invariant), "2.5");
    EXPECT_EQ(Format::RoundTrip(0.1f, invariant), "0.1");
    EXPECT_EQ(Format::RoundTrip(16777216.0f, invariant), "1.6777216E+07");
    EXPECT_EQ(Format::RoundTrip(1234567.9f, invariant), "1234567.9");
    EXPECT_EQ(Format::RoundTrip(1e-45f, invariant), "1E-45");
}

TEST(Format, DigitsAndWholeDigits) {
    const Culture& us = Named("en-US");
    EXPECT_EQ(Format::Digits(5, 2, us), "05");
    EXPECT_EQ(Format::Digits(123, 2, us), "123");
    // The sign does not count toward the minimum of two digits.
    EXPECT_EQ(Format::Digits(-5, 2, us), "-05");
    // The smallest 64-bit value has no positive counterpart, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(Format::Digits(std::numeric_limits<std::int64_t>::min(), 0, us), "-9223372036854775808");
    EXPECT_EQ(Format::WholeDigits(1234567.4), "1234567");
    // A value that rounds to zero gives an empty text, not "0".
    EXPECT_EQ(Format::WholeDigits(0.4), "");
    EXPECT_EQ(Format::WholeDigits(-7.6), "-8");
}

TEST(Format, RoundHalfEven) {
    EXPECT_EQ(Format::RoundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(Format::RoundHalfEven(3.5, 0), 4.0);
    EXPECT_EQ(Format::RoundHalfEven(1.2345, 3), 1.234); // 1234.5 after scaling
    EXPECT_EQ(Format::RoundHalfEven(1e300, 3), 1e300);
    EXPECT_TRUE(std::isnan(Format::RoundHalfEven(std::nan(""), 2)));
}

TEST(Format, DecimalNumberRoundsTheDigitsOfTheDecimalItStandsFor) {
    // DecimalNumber takes no culture argument, so the scope supplies the comma and the group dots.
    Culture::Scope culture("de-DE");
    // In binary 1.15 lies slightly below the half and would round to 1.1. Taken as the decimal
    // 1.15 it is an exact half, and the odd 1 goes up to 2.
    EXPECT_EQ(Format::DecimalNumber(1.15, 3, 1), "1,2");
    EXPECT_EQ(Format::DecimalNumber(2.5, 3, 0), "2");
    EXPECT_EQ(Format::DecimalNumber(999.95, 3, 1), "1.000,0");
    EXPECT_EQ(Format::DecimalNumber(-0.05, 3, 1), "0,0"); // rounds to zero: no sign
    EXPECT_EQ(Format::DecimalNumber(1.15, 3, 4), "1,1500");
}

TEST(Format, CompositeTexts) {
    const Culture& us = Named("en-US");
    const Culture& de = Named("de-DE");
    EXPECT_EQ(Format::Text("{0}h {1:D2}m", {3, 5}, us), "3h 05m");
    EXPECT_EQ(Format::Text("{0}:{1:D2}:{2:D2}", {26, 5, 3}, us), "26:05:03");
    EXPECT_EQ(Format::Text("You earned: ${0}", {"12K"}, us), "You earned: $12K");
    EXPECT_EQ(Format::Text("{1}/{0}", {1, 2}, us), "2/1");
    // One argument may be used several times with different formats. N0 turns the half in 1234.5
    // to the even 1234.
    EXPECT_EQ(Format::Text("{0:N2} {0:N0} {0}", {1234.5f}, de), "1.234,50 1.234 1234,5");
    EXPECT_EQ(Format::Text("{0:F1}|{0:G3}", {2.25}, us), "2.2|2.25");
    // Doubled braces stand for literal ones, so the outer pairs print as braces and the inner pair
    // is the placeholder.
    EXPECT_EQ(Format::Text("{{{0}}}", {true}, us), "{True}");
    // Each template gets the single argument 1.5, so "{1}" points past the end of the list.
    for (const char* bad : {"{", "}", "{x}", "{1}", "{0:Q}", "{0:D}", "{0:N1000}", "{-1}"})
        EXPECT_THROW(Format::Text(bad, {1.5}, us), std::invalid_argument) << bad;
}

} // namespace
} // namespace Quorlan::Tapstride::Config
