// The cash setter: doubling under the time boost, lifetime totals, the text and ConVar it keeps in line,
// and listener errors.
#include <gtest/gtest.h>

#include "player/AccountFixture.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Player::Testing {
namespace {

using CashTest = AccountFixture;

TEST_F(CashTest, AGainIsDoubledWhileTheTimeBoostHasNotPassed) {
    struct Case {
        int boostEndsIn; // seconds from now
        float credited;
    };
    // The boost still counts in the very second it ends.
    const Case cases[] = {{60, 20}, {0, 20}, {-1, 10}};
    // One account serves all the rows, so the balance builds up from 0 to 20, 40 and then 50. Each
    // row is therefore measured against the values read just before it.
    PlayerAccount& account = MakeAccount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boostEndsIn);
        // The row with 0 relies on the clock standing still until the setter has run.
        settings.setValue("gold_multiplier_time", Config::Value{Now() + c.boostEndsIn});
        const float before = account.Cash();
        const float totalBefore = settings.getFloat("total_cash");
        changes.clear();

        // The setter takes the new balance, not an amount, and works out the gain from the
        // difference. With the boost on, asking for 10 more credits 20.
        account.Cash(account.Cash() + 10);

        EXPECT_EQ(account.Cash(), before + c.credited);
        EXPECT_EQ(settings.getFloat("player_cash"), before + c.credited);
        EXPECT_EQ(settings.getFloat("total_cash"), totalBefore + c.credited);
        // Listeners are told the doubled amount, so their figures agree with the balance.
        EXPECT_EQ(changes, (std::vector<Change>{{VariableType::Cash, c.credited, before + c.credited}}));
    }
    EXPECT_EQ(settings.getFloat("total_spend"), 0);
}

TEST_F(CashTest, ALossIsCountedAsSpendingAndNeverDoubled) {
    settings.setValue("player_cash", Config::Value{100.0f});
    // The boost is running on purpose: if losses were doubled too, the balance would end at -20
    // and not at 40.
    settings.setValue("gold_multiplier_time", Config::Value{Now() + 600});
    PlayerAccount& account = MakeAccount();

    // The drop of 60 is added to the spending total as a positive number, while the listener gets
    // it as -60.
    account.Cash(account.Cash() - 60);

    EXPECT_EQ(account.Cash(), 40);
    EXPECT_EQ(settings.getFloat("player_cash"), 40);
    EXPECT_EQ(settings.getFloat("total_spend"), 60);
    EXPECT_EQ(settings.getFloat("total_cash"), 0);
    EXPECT_EQ(changes, (std::vector<Change>{{VariableType::Cash, -60, 40}}));
}

TEST_F(CashTest, LargeBalancesStillTakeInADollarAndPayEveryCentOfAPrice) {
    // $1e9 is far past where a float can tell a dollar apart; balances and totals keep counting.
    settings.setValue("player_cash", Config::Value{1e9});
    // At 1e9 neighbouring floats are 64 apart, and at 5e9 they are 512 apart, so adding 1 in float
    // arithmetic would be lost on each tap. Doubles hold these sums exactly.
    settings.setValue("total_cash", Config::Value{5e9});
    PlayerAccount& account = MakeAccount();
    for (int tap = 0; tap < 30; ++tap)
        account.Cash(account.Cash() + 1);
    EXPECT_EQ(account.Cash(), 1e9 + 30);
    EXPECT_EQ(settings.getDouble("player_cash"), 1e9 + 30);
    EXPECT_EQ(settings.getDouble("total_cash"), 5e9 + 30);

    // A price below a float's rounding step at this balance is paid in full, not partly for free.
    account.Cash(account.Cash() - 12.5);
    // 1e9 + 30 - 12.5 = 1e9 + 17.5. The price is well under half a float step of 64, so a balance
    // kept as a float would not have moved at all.
    EXPECT_EQ(account.Cash(), 1e9 + 17.5);
    EXPECT_EQ(settings.getDouble("total_spend"), 12.5);
    // The saved text needs all eleven digits, or the cents would be lost on the next load.
    EXPECT_EQ(Config::Settings::Instance().getConVar("player_cash").StoredText(), "1.0000000175E+09");
}

TEST_F(CashTest, AnUnchangedBalanceStillNotifiesWithoutTouchingTheTotals) {
    settings.setValue("player_cash", Config::Value{5.0f});
    PlayerAccount& account = MakeAccount();

    // A difference of zero is neither a gain nor a loss, so both totals stay put, but listeners
    // still hear of it with a change of 0.
    account.Cash(5);

    EXPECT_EQ(changes, (std::vector<Change>{{VariableType::Cash, 0, 5}}));
    EXPECT_EQ(settings.getFloat("total_cash"), 0);
    EXPECT_EQ(settings.getFloat("total_spend"), 0);
}

TEST_F(CashTest, TheCashTextShowsOneDecimalBelowAThousandAndThreeFromThere) {
    struct Case {
        float cash;
        const char* text;
    };
    // The rows rise, so each assignment is a gain, and with no boost set it is credited as it
    // stands. Whole thousands and millions drop their decimals, and amounts below a thousand end
    // in a space.
    const Case cases[] = {{12.5f, "$12.5 "}, {999.5f, "$999.5 "}, {1000, "$1K"}, {1500, "$1.500K"}, {2e6f, "$2M"}};
    PlayerAccount& account = MakeAccount();
    for (const Case& c : cases) {
        account.Cash(c.cash);
        EXPECT_EQ(account.CashText->text(), c.text) << c.cash;
    }
}

TEST_F(CashTest, AFailingListenerIsLoggedAndTheChangeStands) {
    PlayerAccount& account = MakeAccount();
    // The exception must not escape from the setter: the assignment below returns normally, and
    // the error ends up in the log.
    account.OnAccountChanged.Add([](VariableType, float, float) { throw std::runtime_error("shop row is gone"); });
    Tapstride::Testing::LogCapture log;

    account.Cash(account.Cash() + 3);

    // A listener's failure does not roll anything back, neither the balance nor the saved value.
    EXPECT_EQ(account.Cash(), 3);
    EXPECT_EQ(settings.getFloat("player_cash"), 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("shop row is gone"));
}

} // namespace
} // namespace Quorlan::Tapstride::Player::Testing
