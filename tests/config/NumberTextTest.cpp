/*
 * Checks the parsers that turn text into booleans, integers and floats, both for what a player's
 * culture writes and for what a save holds. Two kinds of failure are kept apart: malformed text
 * raises std::invalid_argument, while a well-formed number too large for its type raises
 * std::out_of_range. Culture-bound parsing treats a comma or dot as the culture does; stored
 * floats take either one as the decimal separator. Random input at the end confirms that no other
 * exception escapes and that written floats return bit for bit.
 */
#include "config/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "config/Format.h"
#include "NamedCulture.h"

namespace Quorlan::Tapstride::Config {
namespace {

using Testing::Named;

TEST(NumberText, Booleans) {
    for (const char* yes : {"True", "true", "TRUE", "  tRuE\t\n"})
        EXPECT_TRUE(NumberText::ParseBoolean(yes)) << yes;
    for (const char* no : {"False", "false", " FALSE "})
        EXPECT_FALSE(NumberText::ParseBoolean(no)) << no;
    for (const char* bad : {"", "yes", "1", "0", "Tru", "True1", "T rue"})
        EXPECT_THROW(NumberText::ParseBoolean(bad), std::invalid_argument) << bad;
}

TEST(NumberText, Integers) {
    const Culture& de = Named("de-DE");
    EXPECT_EQ(NumberText::ParseInteger(" 42 ", de), 42);
    EXPECT_EQ(NumberText::ParseInteger("+7", de), 7);
    EXPECT_EQ(NumberText::ParseInteger("-2147483648", de), std::numeric_limits<std::int32_t>::min());
    // Leading zeros do not count toward the size, so overflow has to be judged by the value and
    // not by the length of the text.
    EXPECT_EQ(NumberText::ParseInteger("0000000000000002147483647", de), std::numeric_limits<std::int32_t>::max());
    for (const char* tooLarge : {"2147483648", "-2147483649", "99999999999999999999999"})
        EXPECT_THROW(NumberText::ParseInteger(tooLarge, de), std::out_of_range) << tooLarge;
    // Integers take no group separators, even in the culture's own style: "1.000" is refused
    // although de-DE groups with a dot.
    for (const char* bad : {"", "-", "+", "1.000", "1,5", "12a", "1 2", "--1", "0x10", "1e3"})
        EXPECT_THROW(NumberText::ParseInteger(bad, de), std::invalid_argument) << bad;
}

TEST(NumberText, FloatsFollowTheCulturesSeparators) {
    struct Case {
        const char* culture;
        const char* text;
        float value;
    };
    // The positions of group separators are not checked, so "1,2,3" reads as 123. French accepts
    // both the no-break space and a plain one. A value too small for a float, such as 1e-50,
    // becomes zero without an error, unlike one that is too large.
    const Case cases[] = {
        {"en-US", "1,234.5", 1234.5f},
        {"en-US", " -0.25 ", -0.25f},
        {"en-US", "1.234568E+08", 123456800.0f},
        {"en-US", ".5", 0.5f},
        {"en-US", "5.", 5.0f},
        {"en-US", "1e-3", 0.001f},
        {"en-US", "1,2,3", 123.0f},
        {"de-DE", "1.234,5", 1234.5f},
        {"de-DE", "1,234568E+08", 123456800.0f},
        {"de-DE", "2,5", 2.5f},
        {"fr-FR", "1\u00A0234,5", 1234.5f},
        {"fr-FR", "1 234,5", 1234.5f},
        {"pl-PL", "1\u202F234,5", 1234.5f},
        {"en-US", "1e-50", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::ParseFloat(c.text, Named(c.culture)), c.value) << c.culture << " " << c.text;

    EXPECT_TRUE(std::isnan(NumberText::ParseFloat("NaN", Named("en-US"))));
    EXPECT_EQ(NumberText::ParseFloat("-Infinity", Named("en-US")), -std::numeric_limits<float>::infinity());

    struct Bad {
        const char* culture;
        const char* text;
    };
    // A group separator may neither open the number (",5") nor follow the decimal separator
    // ("1.5,0"), and an exponent mark needs digits after it.
    const Bad bad[] = {{"en-US", ""},      {"en-US", "."},   {"en-US", "-"},     {"en-US", "1.2.3"}, {"en-US", "1e"},
                       {"en-US", "1e+"},   {"en-US", ",5"},  {"en-US", "1.5,0"}, {"en-US", "abc"},   {"de-DE", "1,5,0"},
                       {"de-DE", "1,5.0"}, {"en-US", "1 5"}, {"en-US", "5$"}};
    for (const Bad& b : bad)
        EXPECT_THROW(NumberText::ParseFloat(b.text, Named(b.culture)), std::invalid_argument)
            << b.culture << " " << b.text;
    EXPECT_THROW(NumberText::ParseFloat("1e39", Named("en-US")), std::out_of_range);
    // The exponent itself does not fit 32 bits, and the result must still be reported as out of
    // range rather than wrap to some smaller power.
    EXPECT_THROW(NumberText::ParseFloat("-1e99999999999", Named("en-US")), std::out_of_range);
}

TEST(NumberText, StoredFloatsReadInEveryCulture) {
    const char* texts[][2] = {
        {"2.5", "2,5"}, {"1.234568E+08", "1,234568E+08"}, {"1.2345679E+08", "1,2345679E+08"}, {"-0.001", "-0,001"}};
    for (auto& pair : texts)
        EXPECT_EQ(NumberText::ParseStoredFloat(pair[0]), NumberText::ParseStoredFloat(pair[1]));
    EXPECT_EQ(NumberText::ParseStoredFloat("1.234568E+08"), 123456800.0f);
    EXPECT_EQ(NumberText::ParseStoredFloat("1,234"), 1.234f); // a saved float has no group separators
    // Since either separator means the decimal point, a text holding both has two of them and is
    // refused.
    for (const char* bad : {"1.234,5", "1,234.5", "1 234", "", "x"})
        EXPECT_THROW(NumberText::ParseStoredFloat(bad), std::invalid_argument) << bad;
}

TEST(NumberText, EveryFloatReadsBackExactlyAcrossCultures) {
    // The saved text of a float, written in any culture's session, reads back to the same bits.
    std::mt19937 random(7);
    // Drawing bit patterns instead of values reaches every exponent alike, including subnormal
    // numbers and both zeros.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        // Patterns for infinities and NaN are left out; only finite values are put through the
        // round trip.
        if (!std::isfinite(value)) continue;
        std::string stored = Format::RoundTrip(value, Culture::Invariant());
        float back = NumberText::ParseStoredFloat(stored);
        // Comparing bytes also tells -0 from 0, which == would treat as equal.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << stored;
    }
}

TEST(NumberText, AnyBytesGiveAnErrorOrANumberNeverACrash) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> byte(0, 255);
    // The last five bytes are the UTF-8 forms of U+00A0 and U+202F, the spaces used as group
    // separators. They are picked one at a time, so the parsers also meet cut-off sequences.
    const char alphabet[] = "0123456789+-.,eE \t\xC2\xA0\xE2\x80\xAF";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    // Odd rounds use raw bytes, even rounds the number-like alphabet, which gets further into the
    // parsers before something fails.
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        int n = length(random);
        for (int k = 0; k < n; ++k)
            text += (i % 2) ? static_cast<char>(byte(random)) : alphabet[pick(random)];
        for (const Culture& culture : Culture::All()) {
            // Both documented kinds of error are swallowed; an exception of another type would
            // leave the loop and fail the test.
            try {
                (void)NumberText::ParseFloat(text, culture);
            } catch (const std::invalid_argument&) {
            } catch (const std::out_of_range&) {
            }
            try {
                (void)NumberText::ParseInteger(text, culture);
            } catch (const std::invalid_argument&) {
            } catch (const std::out_of_range&) {
            }
        }
        // Stored floats depend on no culture, so one call per text is enough.
        try {
            (void)NumberText::ParseStoredFloat(text);
        } catch (const std::invalid_argument&) {
        } catch (const std::out_of_range&) {
        }
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Config
