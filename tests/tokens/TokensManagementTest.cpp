// Research tokens: prices, durations and multipliers, starting and paying, completion by time (also
// after a relaunch) and by skips, and the saved rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "config/Settings.h"
#include "persistence/SQLConnection.h"
#include "platform/clock/FakeClock.h"
#include "player/PlayerAccount.h"
#include "shop/UpgradeManagement.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Tokens {
namespace {

// Base costs 100, 200 and 300; income 2, 3 and 4 a unit.
constexpr const char* ThreeUpgrades = R"({"objects": [
    {"code_name": "alpha", "name": "Alpha", "sprite": "sprites/thumb.svg", "cost": 100, "income": 2},
    {"code_name": "beta", "name": "Beta", "sprite": "sprites/thumb.svg", "cost": 200, "income": 3},
    {"code_name": "gamma", "name": "Gamma", "sprite": "sprites/thumb.svg", "cost": 300, "income": 4}
]})";

class TokensManagementTest : public Testing::GameFixture {
protected:
    // One unit of alpha is stored before any manager is built, so the income in these tests starts
    // from 1 plus 1 * 2. Beta and gamma have no units.
    void SetUp() override {
        UseCatalogue(ThreeUpgrades);
        SQL::SQLConnection::Instance().WriteShopElements({{"alpha", 1}});
    }

    /// The account on the main screen, holding `cash`.
    Player::PlayerAccount& Account(float cash) {
        // The setting comes first because the account takes its starting cash from it when the
        // component is created.
        settings.setValue("player_cash", Config::Value{cash});
        return Create("Account").AddComponent<Player::PlayerAccount>();
    }
    /// Managers built anew from what the database holds now.
    TokensManagement& Fresh() {
        // Both managers are singletons that keep what they loaded, so both are discarded before
        // the next access builds them from the database. References from an earlier call are
        // invalid afterwards. The listeners must be added again to the new instance, whereas the
        // two counters belong to the fixture and go on counting across calls.
        TokensManagement::ResetInstance();
        Shop::UpgradeManagement::ResetInstance();
        TokensManagement& tokens = TokensManagement::Instance();
        tokens.OnNewUpdateStart.Add([this] { ++started; });
        tokens.OnUpdateCompleted.Add([this] { ++completed; });
        return tokens;
    }
    float DollarsPerSecond() const { return settings.getFloat("dollars_per_second"); }

    Config::Settings& settings = Config::Settings::Instance();
    int started = 0;
    int completed = 0;
};

TEST_F(TokensManagementTest, EachLevelDoublesTheMultiplier) {
    for (int level = 0; level <= 5; ++level) {
        // The row is saved before Fresh because levels are read when the manager is built. Levels
        // 0 to 5 give 1, 2, 4, 8, 16 and 32.
        SQL::SQLConnection::Instance().SaveTokens({{"beta", level, 0}});
        EXPECT_EQ(Fresh().GetMultiplierForUpgrade("beta"), 1 << level) << level;
    }
}

// The expected values follow (1800 + 900 * index) * 2^(level - 1): gamma at level 3 takes 3600 * 4
// = 14400 seconds, alpha at level 5 takes 1800 * 16 = 28800. Level 0 is the state before any
// research and takes no time.
TEST_F(TokensManagementTest, ResearchTakesLongerForLaterUpgradesAndDoublesPerLevel) {
    struct Case {
        const char* upgrade; // catalogue index 0, 1, 2
        int level;
        int seconds;
    };
    const Case cases[] = {
        {"alpha", 1, 1800}, {"alpha", 5, 28800}, {"beta", 1, 2700}, {"gamma", 3, 14400}, {"gamma", 0, 0}};
    TokensManagement& tokens = Fresh();
    for (const Case& c : cases)
        EXPECT_EQ(tokens.GetFullUpdateTime(c.upgrade, c.level), c.seconds) << c.upgrade << " " << c.level;
    EXPECT_EQ(tokens.GetFullUpdateTime("beta"), 2700); // the next level: 1
}

// The level passed in is the one already reached, so the factor is one higher: alpha at level 1
// costs (100 + 30000) * 3 * 2 = 180600. Without an argument the current level is used, here 0.
TEST_F(TokensManagementTest, ThePriceGrowsWithTheLevelFromTheUpgradesBaseCost) {
    TokensManagement& tokens = Fresh();
    EXPECT_EQ(tokens.GetCostForToken("alpha"), 90300);
    EXPECT_EQ(tokens.GetCostForToken("alpha", 0), 90300);
    EXPECT_EQ(tokens.GetCostForToken("alpha", 1), 180600);
    EXPECT_EQ(tokens.GetCostForToken("gamma", 4), (300 + 30000) * 3 * 5);
}

// Starting takes the money and stores an absolute end time, but the research is watched only from
// the next CheckUpgrades on. At 1799 seconds it is still running, and at exactly 1800 it
// completes, so the end second itself counts as finished.
TEST_F(TokensManagementTest, StartingPaysAndRunsUntilItsEnd) {
    TokensManagement& tokens = Fresh();
    Player::PlayerAccount& account = Account(100000);

    tokens.StartUpgrade("alpha");

    EXPECT_EQ(account.Cash(), 100000 - 90300);
    EXPECT_EQ(settings.getFloat("total_spend"), 90300);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(tokens.IsAnyUpgraded());
    EXPECT_EQ(tokens.GetActualUpgrade(), "alpha");
    EXPECT_EQ(tokens.GetTimestampForUpgrade("alpha"), Now() + 1800);
    EXPECT_EQ(tokens.ActualUpgraded(), nullptr); // picked up by the next check

    tokens.CheckUpgrades();
    AdvanceClock(1799);
    tokens.CheckUpgrades();
    EXPECT_EQ(completed, 0);
    ASSERT_NE(tokens.ActualUpgraded(), nullptr);

    AdvanceClock(1);
    tokens.CheckUpgrades();
    // The second check must find nothing left to do; otherwise the level and the completion event
    // would come twice.
    tokens.CheckUpgrades();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tokens.GetTokenLvl("alpha"), 1);
    EXPECT_EQ(tokens.GetTimestampForUpgrade("alpha"), 0);
    EXPECT_FALSE(tokens.IsAnyUpgraded());
    EXPECT_EQ(tokens.ActualUpgraded(), nullptr);
    EXPECT_EQ(DollarsPerSecond(), 1 + 2 * 2); // one unit of alpha, now doubled
}

TEST_F(TokensManagementTest, AResearchThatEndedWhileTheGameWasClosedCompletesInTheFirstCheck) {
    Player::PlayerAccount& account = Account(100000);
    Fresh().StartUpgrade("beta");
    // Both managers are written out before the relaunch, since the new ones know only what the
    // database holds.
    TokensManagement::Instance().SaveTokens();
    Shop::UpgradeManagement::Instance().SaveShopElements();
    Engine::Destroy(account.gameObject());
    Frame();

    Relaunch();
    // Three hours are 10800 seconds, well past beta's 2700, so the research is overdue before the
    // new manager makes its first check.
    AdvanceClock(3 * 3600);
    TokensManagement& tokens = Fresh();
    Shop::UpgradeManagement::Instance().RecalculateProfits();
    // Loading an overdue research does not complete it. The income is still 1 + 2, and the
    // research counts as running until CheckUpgrades is called.
    EXPECT_EQ(DollarsPerSecond(), 1 + 2);
    EXPECT_TRUE(tokens.IsAnyUpgraded());

    tokens.CheckUpgrades();
    tokens.CheckUpgrades();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tokens.GetTokenLvl("beta"), 1);
    EXPECT_EQ(DollarsPerSecond(), 1 + 2); // beta has no units; the recalculation still ran once
    EXPECT_FALSE(tokens.IsAnyUpgraded());
}

// Three refusals are tried in turn: too little cash, no level left, and another research already
// running. After each one, neither cash nor research may have changed.
TEST_F(TokensManagementTest, AStartThatCannotGoAheadChangesNothing) {
    SQL::SQLConnection::Instance().SaveTokens({{"gamma", 5, 0}});
    TokensManagement& tokens = Fresh();
    // One less than alpha's price of 90300, so the test sits right at the edge of what is
    // affordable.
    Player::PlayerAccount& account = Account(90299);

    EXPECT_THROW(tokens.StartUpgrade("alpha"), std::runtime_error);
    try {
        tokens.StartUpgrade("alpha");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Not enough cash");
    }
    // Gamma's next step would cost (300 + 30000) * 3 * 6 = 545400. With ten million in the
    // account, the refusal can only come from the level limit.
    account.Cash(1e7f);
    const float cash = account.Cash();
    try {
        tokens.StartUpgrade("gamma"); // already at the last level
        ADD_FAILURE() << "started past the last level";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Max Level = 5");
    }
    EXPECT_EQ(account.Cash(), cash);
    EXPECT_FALSE(tokens.IsAnyUpgraded());

    tokens.StartUpgrade("alpha");
    // There is cash enough for beta as well, so the running research alone stops it. The single
    // payment and the single start event confirm that nothing was half done.
    EXPECT_THROW(tokens.StartUpgrade("beta"), std::logic_error);
    EXPECT_EQ(account.Cash(), cash - 90300);
    EXPECT_EQ(tokens.GetTimestampForUpgrade("beta"), 0);
    EXPECT_EQ(started, 1);
}

TEST_F(TokensManagementTest, SkipsActOnlyOnTheWatchedResearch) {
    TokensManagement& tokens = Fresh();
    Account(1e6f);
    tokens.StartUpgrade("alpha");

    // Both forms of skip are ignored until a check has picked up the research, so its end time
    // stays at the full 1800 seconds.
    tokens.SkipToken(); // not watched yet
    tokens.SkipToken(Now() + 5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tokens.GetTimestampForUpgrade("alpha"), Now() + 1800);

    tokens.CheckUpgrades();
    // The argument is a point in time, not a duration. The research now ends a minute from now,
    // and the check made at that moment completes it.
    tokens.SkipToken(Now() + 60); // half the wait, as an advert grants
    AdvanceClock(60);
    tokens.CheckUpgrades();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tokens.GetTokenLvl("alpha"), 1);

    tokens.StartUpgrade("alpha");
    tokens.CheckUpgrades();
    // Without an argument the watched research completes inside the call, with no further check
    // needed. A later skip has nothing to act on and does nothing.
    tokens.SkipToken();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(tokens.GetTokenLvl("alpha"), 2);
    EXPECT_EQ(tokens.ActualUpgraded(), nullptr);
    tokens.SkipToken();
    EXPECT_EQ(completed, 2);
}

// The exception is logged and does not leave CheckUpgrades. By the second check the research must
// already be closed, or the level would rise to 2.
TEST_F(TokensManagementTest, AFailingListenerDoesNotGrantTheLevelTwice) {
    TokensManagement& tokens = Fresh();
    tokens.OnUpdateCompleted.Add([] { throw std::runtime_error("screen is gone"); });
    Account(1e6f);
    tokens.StartUpgrade("alpha");
    tokens.CheckUpgrades();
    Testing::LogCapture log;

    AdvanceClock(1800);
    tokens.CheckUpgrades();
    tokens.CheckUpgrades();

    EXPECT_EQ(tokens.GetTokenLvl("alpha"), 1);
    EXPECT_TRUE(log.Contains("screen is gone"));
}

// Rows are written for every upgrade in the catalogue, including those never researched. Beta is
// still at level 0 while its research runs; only its end time is set.
TEST_F(TokensManagementTest, EveryTokenIsSavedInCatalogueOrder) {
    TokensManagement& tokens = Fresh();
    Account(1e6f);
    tokens.StartUpgrade("beta");

    tokens.SaveTokens();

    EXPECT_EQ(SQL::SQLConnection::Instance().LoadTokens(),
              (std::vector<SQL::TokenDataPack>{{"alpha", 0, 0}, {"beta", 0, Now() + 2700}, {"gamma", 0, 0}}));
}

TEST_F(TokensManagementTest, UnusableSavedRowsAreSkippedOrMendedWithOneError) {
    struct Case {
        SQL::TokenDataPack saved;
        int level;
        int timestampEnd;
        std::size_t errors;
    };
    const Case cases[] = {
        {{"beta", 3, 1'800'000'000}, 3, 1'800'000'000, 0},
        {{"retired_upgrade", 2, 0}, 0, 0, 1},  // the upgrade is gone from the catalogue
        {{"beta", 9, 0}, 5, 0, 1},             // no level beyond the last
        {{"beta", 5, 1'800'000'000}, 5, 0, 1}, // a research past the last level could never end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.UpgradeName + " " + std::to_string(c.saved.TokenLvl));
        // Clears the rows of the previous case, so a beta row left from there cannot answer for
        // the retired upgrade, where beta is expected at level 0.
        ExecuteSql("DELETE FROM `tokens`");
        // The healthy gamma row follows the one under test and must load in each case, which shows
        // that a bad row does not stop the rest.
        SQL::SQLConnection::Instance().SaveTokens({c.saved, {"gamma", 1, 0}});
        // The capture has to be open before Fresh, because the errors are reported while the rows
        // are loaded.
        Testing::LogCapture log;

        TokensManagement& tokens = Fresh();

        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors);
        EXPECT_EQ(tokens.GetTokenLvl("beta"), c.level);
        EXPECT_EQ(tokens.GetTimestampForUpgrade("beta"), c.timestampEnd);
        EXPECT_EQ(tokens.GetTokenLvl("gamma"), 1);
    }
}

// The name delta is not in the catalogue. Unknown names give std::out_of_range, which derives from
// std::logic_error, so a caller that catches the latter handles both kinds of misuse.
TEST_F(TokensManagementTest, QueriesNeedARunningResearchOrAKnownUpgrade) {
    TokensManagement& tokens = Fresh();
    EXPECT_FALSE(tokens.IsAnyUpgraded());
    EXPECT_THROW((void)tokens.GetActualUpgrade(), std::logic_error);
    EXPECT_THROW((void)tokens.GetTokenLvl("delta"), std::out_of_range);
    EXPECT_THROW((void)tokens.GetMultiplierForUpgrade("delta"), std::out_of_range);
    EXPECT_THROW((void)tokens.GetCostForToken("delta"), std::out_of_range);
    EXPECT_THROW(tokens.StartUpgrade("delta"), std::out_of_range);
}

} // namespace
} // namespace Quorlan::Tapstride::Tokens

namespace Quorlan::Tapstride::Tokens {
namespace {

// The start time lies above 2147483647, the largest signed 32-bit value, so the end time survives
// only if it stays 64 bits wide in memory and in the database.
TEST_F(TokensManagementTest, AResearchStartedAfter2038RunsItsFullTimeAndIsSavedWhole) {
    constexpr std::int64_t After2038 = 2'200'000'000; // 2039-09
    // The clock is set in milliseconds, while the timestamps in this test are in seconds.
    Fakes().Clock->Set(After2038 * 1000);
    TokensManagement& tokens = Fresh();
    Account(100000);
    tokens.StartUpgrade("alpha");
    EXPECT_EQ(tokens.GetTimestampForUpgrade("alpha"), After2038 + 1800);

    tokens.CheckUpgrades();
    AdvanceClock(1799);
    tokens.CheckUpgrades();
    EXPECT_EQ(completed, 0);

    // Saved and loaded past the 32-bit range.
    tokens.SaveTokens();
    // The first manager is gone from here on, so only the new reference may be used. Its first
    // check comes exactly at the end time and both picks up and completes the research.
    TokensManagement& loaded = Fresh();
    EXPECT_EQ(loaded.GetTimestampForUpgrade("alpha"), After2038 + 1800);
    AdvanceClock(1);
    loaded.CheckUpgrades();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loaded.GetTokenLvl("alpha"), 1);
}

// With the clock ten years back, the stored end would be ten years and 1800 seconds away. The
// check pulls it in to the full duration from the new time, so the wait starts over but is never
// longer than a fresh research.
TEST_F(TokensManagementTest, AClockSetBackHoldsTheRemainingTimeToTheFullDuration) {
    TokensManagement& tokens = Fresh();
    Account(100000);
    tokens.StartUpgrade("alpha");
    tokens.CheckUpgrades();
    Tapstride::Testing::LogCapture log;

    AdvanceClock(-10LL * 365 * 24 * 3600);
    tokens.CheckUpgrades();
    EXPECT_EQ(tokens.GetTimestampForUpgrade("alpha"), Now() + 1800);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // The remaining time is now within the limit, so a repeated check changes nothing and logs no
    // second error.
    tokens.CheckUpgrades();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    AdvanceClock(1800);
    tokens.CheckUpgrades();
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace Quorlan::Tapstride::Tokens
