/*
 * Checks three steps of a redemption as plain functions, without a network or a scene: cleaning
 * the typed code, reading the server's answer, and turning a reward into a payment. Each test
 * walks a table of inputs and expected results and names the input on failure, so a new case is
 * one more row.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "promo/PromoAnswer.h"
#include "promo/PromoCodeCheck.h"
#include "promo/PromoReward.h"

namespace Quorlan::Tapstride::Promo {
namespace {

// An empty message means the code is accepted. The limits are 3 and 31 characters; 2 and 32 are
// refused. The stray character goes before the length is measured, so "ab!" becomes "ab" and is
// too short rather than forbidden. Exactly one character is dropped, from the end: "ab!c" loses
// its c and fails on the "!" left behind, and the two-byte letter loses only its second byte.
TEST(PromoCodeCheck, TrimsDropsOneTrailingStrayCharacterAndChecksLengthThenCharacters) {
    const struct {
        std::string typed;
        std::string code;
        std::string_view message;
    } cases[] = {
        {"ab", "ab", TooShortOrLongMessage},
        {"abc", "abc", {}},
        {std::string(31, 'x'), std::string(31, 'x'), {}},
        {std::string(32, 'x'), std::string(32, 'x'), TooShortOrLongMessage},
        {"abc!", "abc", {}},
        {"ab!c", "ab!", ForbiddenCharsMessage},
        {"  Summer2027\n", "Summer2027", {}},
        {"", "", TooShortOrLongMessage},
        {"ab!", "ab", TooShortOrLongMessage},
        {"abc\xC3\xA9", "abc\xC3", ForbiddenCharsMessage}, // a letter outside ASCII
    };
    for (const auto& c : cases) {
        const PromoCodeCheck check = CheckPromoCode(c.typed);
        EXPECT_EQ(check.code, c.code) << c.typed;
        EXPECT_EQ(check.message, c.message) << c.typed;
    }
}

TEST(PromoAnswer, ReadsTheTableInOrderAndRefusesAmountsThatAreNoAmount) {
    using Kind = PromoAnswer::Kind;
    // "wrongcode" has to be the whole body, while "alreadyused" is also found inside longer text.
    // That search has to come before the split at the colon, or "sorry: alreadyused" would be read
    // as a reward with a bad type, like "x:5". Type 7 is still a Reward here; refusing unknown
    // types is left to the payment step.
    const struct {
        const char* body;
        Kind kind;
        int type;
        float count;
    } cases[] = {
        {"wrongcode", Kind::WrongCode, 0, 0},
        {"wrongcode\n", Kind::Ignored, 0, 0},
        {"sorry: alreadyused", Kind::AlreadyUsed, 0, 0},
        {"codeinactive", Kind::CodeInactive, 0, 0},
        {"3:50", Kind::Reward, 3, 50},
        {"0:1.5", Kind::Reward, 0, 1.5f},
        {"7:1", Kind::Reward, 7, 1},
        {"3:50:1", Kind::Ignored, 0, 0},
        {"welcome", Kind::Ignored, 0, 0},
        {"", Kind::Ignored, 0, 0},
        // Not numbers, not finite, negative, absurd, or in another culture's format: no reward.
        {"3:nan", Kind::WrongCode, 0, 0},
        {"3:inf", Kind::WrongCode, 0, 0},
        {"3:-5", Kind::WrongCode, 0, 0},
        {"3:0", Kind::WrongCode, 0, 0},
        {"3:1e99", Kind::WrongCode, 0, 0},
        {"0:99999999999", Kind::WrongCode, 0, 0},
        {"0:1,5", Kind::WrongCode, 0, 0},
        {"x:5", Kind::WrongCode, 0, 0},
        {"3: 5", Kind::WrongCode, 0, 0},
    };
    // A device whose locale writes decimals with a comma reads the server's point all the same.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    for (const auto& c : cases) {
        const PromoAnswer answer = ReadPromoAnswer(c.body);
        EXPECT_EQ(answer.kind, c.kind) << c.body;
        EXPECT_EQ(answer.type, c.type) << c.body;
        EXPECT_EQ(answer.count, c.count) << c.body;
    }
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

TEST(PromoReward, PaysEachTypeDoubledAfterAnAdvertAndNothingForAnUnknownOne) {
    using Currency = PromoPayment::Currency;
    // Boxes are whole, so 2.9 pays 2. Hours pay income: 2 * 3600 * 10 = 72000, and with the advert
    // and a bonus of 1.25 it is 72000 * 2 * 1.25 = 180000. A tap is worth a tenth of the income
    // per second, rounded to a whole number with halves going to the even one: 25 gives 2 and 10
    // taps pay 20, while 35 gives 4 and 10 doubled taps pay 80.
    const struct {
        Reward reward;
        double dollarsPerSecond, bonus;
        Currency currency;
        double cash;
        float whole;
    } cases[] = {
        {{CodeTypes::GOLD, 50, false}, 0, 1, Currency::Gold, 0, 50},
        {{CodeTypes::GOLD, 50, true}, 0, 1, Currency::Gold, 0, 100},
        {{CodeTypes::BOX, 2.9f, false}, 0, 1, Currency::Boxes, 0, 2},
        {{CodeTypes::CASH, 1.5f, false}, 0, 1, Currency::Cash, 1.5, 0},
        {{CodeTypes::MULTIPLIER_HOURS, 2, false}, 10, 1, Currency::Cash, 72000, 0},
        {{CodeTypes::MULTIPLIER_HOURS, 2, true}, 10, 1.25, Currency::Cash, 180000, 0},
        // No income: 1000 taps' worth an hour, one tap being at least 1.
        {{CodeTypes::MULTIPLIER_HOURS, 2, false}, 0, 1, Currency::Cash, 2000, 0},
        // A tap of 2.5 rounds to the even 2.
        {{CodeTypes::MULTIPLIER_CLICKS, 10, false}, 25, 1, Currency::Cash, 20, 0},
        {{CodeTypes::MULTIPLIER_CLICKS, 10, true}, 35, 1, Currency::Cash, 80, 0},
        {{static_cast<CodeTypes>(7), 1, false}, 10, 1, Currency::None, 0, 0},
    };
    for (const auto& c : cases) {
        const PromoPayment payment = PaymentFor(c.reward, c.dollarsPerSecond, c.bonus);
        EXPECT_EQ(payment.currency, c.currency) << static_cast<int>(c.reward.type);
        EXPECT_DOUBLE_EQ(payment.cash, c.cash) << static_cast<int>(c.reward.type);
        EXPECT_EQ(payment.whole, c.whole) << static_cast<int>(c.reward.type);
    }
    EXPECT_EQ(PaymentFor({CodeTypes::GOLD, 50, false}, 0, 1).shown, "50");
    EXPECT_EQ(PaymentFor({CodeTypes::CASH, 1.5f, false}, 0, 1).shown, "1.500 ") << "the game's amount format, blank magnitude letter kept";
}

} // namespace
} // namespace Quorlan::Tapstride::Promo
