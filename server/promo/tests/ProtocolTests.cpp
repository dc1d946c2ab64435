/*
 * Checks the pure text rules of the protocol, with no server or store: how a reward is written,
 * which amounts are accepted and which codes are well formed. Formatting and parsing are tested
 * together, since an amount must survive the trip through text unchanged.
 */
#include "Protocol.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

TEST(PromoProtocol, RewardAmountsAreWrittenShortestWithAPointWhateverTheLocale)
{
    // A locale with a decimal comma, if the machine has one, must not leak into the answer.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const struct {
        int type;
        double amount;
        const char* expected;
    } cases[] = {{3, 50, "3:50"}, {0, 1.5, "0:1.5"}, {0, 0.1, "0:0.1"}, {1, 0.001, "1:0.001"},
                 {4, 1e9, "4:1000000000"}, {0, 123456.789, "0:123456.789"}};
    for (const auto& c : cases) {
        EXPECT_EQ(promo::rewardAnswer(c.type, c.amount), c.expected);
        // Exact equality is intended: the shortest text for 0.1 must parse back to the very same
        // double.
        EXPECT_EQ(promo::parseAmount(promo::formatAmount(c.amount)), c.amount) << c.expected;
    }
    // The locale is process-wide, so it is put back for later tests.
    std::setlocale(LC_ALL, "C");
}

TEST(PromoProtocol, AmountsOutsideTheRangeOrNotPlainDecimalsAreRefused)
{
    // 0.0009 and 1000000000.5 lie just outside the limits; 0.001 and 1e9 pass in the test above.
    for (const char* text : {"", "-1", "0", "0.0009", "1000000000.5", "nan", "inf", "1,5", "1e3", " 5", "5 ", "0x10",
                             "5abc"}) {
        EXPECT_FALSE(promo::parseAmount(text)) << text;
    }
    EXPECT_FALSE(promo::isValidAmount(std::nan("")));
}

TEST(PromoProtocol, CodesAreThreeToThirtyOneAsciiLettersAndDigits)
{
    EXPECT_TRUE(promo::isWellFormedCode("abc"));
    EXPECT_TRUE(promo::isWellFormedCode(std::string(31, 'Z')));
    EXPECT_TRUE(promo::isWellFormedCode("Summer2027"));
    // The explicit length 4 keeps the NUL byte inside the string, where a plain literal would end
    // at "ab".
    for (const std::string& code : {std::string("ab"), std::string(32, 'a'), std::string("ab c"), std::string("abc!"),
                                   std::string("caf\xC3\xA9"), std::string("ab\0c", 4), std::string("a'--")}) {
        EXPECT_FALSE(promo::isWellFormedCode(code)) << code;
    }
}

}  // namespace
