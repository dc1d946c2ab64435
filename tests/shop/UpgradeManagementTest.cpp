// The upgrade manager: prices, tiers, thresholds and income on a small catalogue of the test's own,
// the income per second of the whole game, and the counts it saves and loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConVarFloat.h"
#include "config/Settings.h"
#include "persistence/SQLConnection.h"
#include "shop/UpgradeManagement.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Shop {
namespace {

// Round values let the expected results be written as multiples: 100 and 2 for alpha, 1000 and 10
// for beta.
constexpr const char* TwoUpgrades = R"({"objects": [
    {"code_name": "alpha", "name": "Alpha", "sprite": "sprites/thumb.svg", "cost": 100, "income": 2},
    {"code_name": "beta", "name": "Beta", "sprite": "sprites/thumb.svg", "cost": 1000, "income": 10}
]})";

class UpgradeManagementTest : public Testing::GameFixture {
protected:
    void SetUp() override { UseCatalogue(TwoUpgrades); }

    /// Fresh managers that find these counts (and whatever research is saved), as after a relaunch.
    UpgradeManagement& WithCounts(const SQL::SQLConnection::ShopElements& counts) {
        // The counts are written before the managers are dropped, because the next Instance()
        // reads them from the database. The research manager is dropped too, so that tokens saved
        // by a test beforehand are picked up. References to an earlier manager must not be used
        // after this call.
        SQL::SQLConnection::Instance().WriteShopElements(counts);
        Tokens::TokensManagement::ResetInstance();
        UpgradeManagement::ResetInstance();
        return UpgradeManagement::Instance();
    }
    float DollarsPerSecond() const { return Config::Settings::Instance().getFloat("dollars_per_second"); }
};

TEST_F(UpgradeManagementTest, TheFirstUnitCostsTheBasePriceAndEachLaterOneElevenPercentMore) {
    struct Case {
        int count;
        double factor; // of the base cost: 1.11^(count + 1) from the second unit on
    };
    // The first unit is exempt from the growth and the exponent is count + 1 afterwards. With 0
    // owned the price is 100, with 1 owned it is 100 × 1.11² = 123.21, and with 2 owned 100 ×
    // 1.11³ = 136.7631.
    const Case cases[] = {{0, 1}, {1, 1.2321}, {2, 1.367631}, {10, std::pow(1.11, 11)}, {99, std::pow(1.11, 100)}};
    for (const Case& c : cases) {
        UpgradeManagement& upgrades = WithCounts({{"alpha", c.count}});
        // The tolerance is relative, since the prices span several orders of magnitude: about
        // 0.001 at count 0, but about 34 at count 99, where the price is near 3.4 million.
        EXPECT_NEAR(upgrades.GetCostForUpgrade("alpha"), 100 * c.factor, 100 * c.factor * 1e-5) << c.count;
    }
}

TEST_F(UpgradeManagementTest, OneUnitEarnsByTheTierOfTheCount) {
    // A boundary count still belongs to the lower tier: 25 earns at 1× and 26 at 2×. Further
    // doublings come at 51, 101, 151 and 201. With none owned, the income is that of the first
    // tier.
    const std::pair<int, float> tiers[] = {{0, 1},   {25, 1},  {26, 2},  {50, 2},   {51, 4},
                                           {100, 4}, {101, 8}, {150, 8}, {151, 16}, {201, 32}};
    for (auto [count, factor] : tiers) {
        UpgradeManagement& upgrades = WithCounts({{"alpha", count}});
        EXPECT_EQ(upgrades.GetIncomeForUpgrade("alpha"), 2 * factor) << count;
    }
}

TEST_F(UpgradeManagementTest, AllUnitsEarnEachAtTheTierOfItsBand) {
    // In units of the base income: 25 at 1×, 25 at 2×, then bands of 50 at 4×, 8×, ...
    const std::pair<int, float> totals[] = {{0, 0},   {1, 1},     {25, 25},   {26, 27},   {50, 75},
                                            {51, 79}, {100, 275}, {101, 283}, {150, 675}, {151, 691}};
    for (auto [count, units] : totals) {
        UpgradeManagement& upgrades = WithCounts({{"alpha", count}});
        EXPECT_EQ(upgrades.GetAllIncomeFromUpgrade("alpha"), 2 * units) << count;
    }
}

TEST_F(UpgradeManagementTest, ResearchMultipliesTheIncomeOfAllUnits) {
    // Saved ahead of WithCounts, whose reset of the research manager makes the new one read this
    // row.
    SQL::SQLConnection::Instance().SaveTokens({{"alpha", 2, 0}});
    UpgradeManagement& upgrades = WithCounts({{"alpha", 26}});
    // 26 units make 25 + 2 = 27 base incomes; this research multiplies them by 4 and alpha's base
    // income is 2, giving 216.
    EXPECT_EQ(upgrades.GetAllIncomeFromUpgrade("alpha"), 27 * 4 * 2);
    EXPECT_EQ(upgrades.GetIncomeForUpgrade("alpha"), 2 * 2); // one unit's income leaves research out
}

TEST_F(UpgradeManagementTest, ACountThatEndsABandIsAThreshold) {
    // The result speaks of the count after the purchase: from 24 to 25 is a threshold, and so are
    // 50, 100, 150 and 200. Reaching 75 or 225 is not, as both lie halfway through a band of 50.
    const std::pair<int, bool> increments[] = {{0, false},  {23, false}, {24, true},  {25, false}, {49, true},
                                               {74, false}, {99, true},  {149, true}, {199, true}, {224, false}};
    for (auto [from, threshold] : increments) {
        UpgradeManagement& upgrades = WithCounts({{"alpha", from}});
        EXPECT_EQ(upgrades.IncreamentUpgrade("alpha"), threshold) << from;
        EXPECT_EQ(upgrades.GetUpgradesCount("alpha"), from + 1);
    }
}

TEST_F(UpgradeManagementTest, ProgressRunsFromOneThresholdToTheNext) {
    // The fraction is the count since the last threshold over the width of the band. 49 gives (49
    // - 25) / 25 = 0.96 and 75 gives (75 - 50) / 50 = 0.5. Reaching a threshold starts again at 0
    // and never shows 1.
    const std::pair<int, float> progress[] = {{0, 0},  {24, 0.96f}, {25, 0},     {49, 0.96f},
                                              {50, 0}, {75, 0.5f},  {99, 0.98f}, {100, 0}};
    for (auto [count, fraction] : progress) {
        UpgradeManagement& upgrades = WithCounts({{"alpha", count}});
        EXPECT_FLOAT_EQ(upgrades.GetProgressToNextThreshold("alpha"), fraction) << count;
    }
}

TEST_F(UpgradeManagementTest, TheIncomePerSecondStartsFromOneAndAddsEveryUpgradeStepByStep) {
    UpgradeManagement::Instance().RecalculateProfits();
    EXPECT_EQ(DollarsPerSecond(), 1);

    SQL::SQLConnection::Instance().SaveTokens({{"alpha", 2, 0}});
    UpgradeManagement& upgrades = WithCounts({{"alpha", 26}, {"beta", 1}});
    std::vector<float> written;
    auto& perSecond = Config::Settings::Instance().getConVar<Config::ConVarFloat>("dollars_per_second");
    // Subscribed after the managers are rebuilt, so the list holds just the writes of the
    // recalculation below.
    auto listening =
        perSecond.OnValueChange.Subscribe([&](Config::ConVar&, const Config::Value&, const Config::Value& value) {
            written.push_back(std::get<float>(value));
        });

    upgrades.RecalculateProfits();

    // Listeners see the partial sums, not one final write: the base of 1, then alpha's 216 (26
    // units with research), then beta's 10. Code that reacts to this variable must expect the
    // value to fall back to 1 during a recalculation.
    EXPECT_EQ(written, (std::vector<float>{1, 1 + 216, 1 + 216 + 10}));
    EXPECT_EQ(DollarsPerSecond(), 227);
}

TEST_F(UpgradeManagementTest, AnUnknownCodeNameFailsWithoutChangingAnything) {
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    // These calls report an unknown name with std::invalid_argument and a fixed text, while the
    // three further down throw std::out_of_range. Neither type derives from the other, so a call
    // that changed groups would fail the test.
    const std::vector<std::function<void()>> named = {
        [&] { (void)upgrades.GetUpgradesCount("nope"); }, [&] { (void)upgrades.GetCostForUpgrade("nope"); },
        [&] { (void)upgrades.GetIncomeForUpgrade("nope"); }, [&] { (void)upgrades.IncreamentUpgrade("nope"); },
        [&] { (void)upgrades.GetProgressToNextThreshold("nope"); }};
    for (const auto& call : named) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Not found upgrade : nope");
        }
    }
    EXPECT_THROW((void)upgrades.GetElement("nope"), std::out_of_range);
    EXPECT_THROW((void)upgrades.GetFullname("nope"), std::out_of_range);
    EXPECT_THROW((void)upgrades.GetAllIncomeFromUpgrade("nope"), std::out_of_range);
    // The failed IncreamentUpgrade must not have counted towards a real upgrade.
    EXPECT_EQ(upgrades.GetUpgradesCount("alpha") + upgrades.GetUpgradesCount("beta"), 0);
}

TEST_F(UpgradeManagementTest, CountsSurviveASaveAndARelaunch) {
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    for (int i = 0; i < 3; ++i)
        upgrades.IncreamentUpgrade("beta");
    // The save has to come before the relaunch, because the new manager knows only what the table
    // holds.
    upgrades.SaveShopElements();

    Relaunch();

    UpgradeManagement& again = UpgradeManagement::Instance();
    // The old reference is compared by address and not read, since its manager belongs to the
    // earlier launch.
    EXPECT_NE(&again, &upgrades);
    EXPECT_EQ(again.GetUpgradesCount("alpha"), 0);
    EXPECT_EQ(again.GetUpgradesCount("beta"), 3);
    EXPECT_EQ(again.GetFullname("beta"), "Beta");
    ASSERT_EQ(again.GetElements().size(), 2u);
    EXPECT_EQ(again.GetElements()[0].CodeName, "alpha");
}

TEST_F(UpgradeManagementTest, AnUnusableSavedRowIsSkippedWithOneErrorAndTheRestLoads) {
    // Rows are written as SQL text because the typed counts of WriteShopElements could not carry a
    // value such as 'many'.
    const std::pair<const char*, const char*> rows[] = {
        {"('retired_upgrade', '4')", "retired_upgrade"}, // an upgrade the catalogue no longer has
        {"('alpha', 'many')", "alpha"},                  // a count that is no number
        {"('alpha', '-3')", "alpha"},                    // a count no purchase can reach
    };
    for (auto [row, named] : rows) {
        SCOPED_TRACE(row);
        // Each round starts from an empty table, so the single expected error can come only from
        // the row under test.
        ExecuteSql("DELETE FROM `shop`");
        ExecuteSql("INSERT INTO `shop` VALUES ('beta', '7')");
        ExecuteSql(std::string("INSERT OR REPLACE INTO `shop` VALUES ") + row);
        // Forces the next Instance() to load again; the log capture is placed between the two so
        // that it sees that load.
        UpgradeManagement::ResetInstance();
        Testing::LogCapture log;

        UpgradeManagement& upgrades = UpgradeManagement::Instance();

        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(named));
        // A refused count leaves alpha at 0, while beta's row still loads.
        EXPECT_EQ(upgrades.GetUpgradesCount("alpha"), 0);
        EXPECT_EQ(upgrades.GetUpgradesCount("beta"), 7);
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Shop

namespace Quorlan::Tapstride::Shop {
namespace {

TEST_F(UpgradeManagementTest, ACountBeyondTheLargestIsHeldAndNoPurchaseGoesPastIt) {
    // Must exist before WithCounts, which triggers the load that reports the oversized count.
    Tapstride::Testing::LogCapture log;
    UpgradeManagement& upgrades = WithCounts({{"alpha", std::numeric_limits<std::int32_t>::max()}});
    // An oversized count is cut down to MaxCount and not skipped, unlike a negative one, which
    // leaves the upgrade at 0.
    EXPECT_EQ(upgrades.GetUpgradesCount("alpha"), UpgradeManagement::MaxCount);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // At such a count the power of 1.11 can overflow to infinity. This check accepts an infinite
    // price but not NaN, which would make every ordered comparison with the player's money false.
    EXPECT_FALSE(std::isnan(upgrades.GetCostForUpgrade("alpha")));
    // At the limit a purchase is no threshold and leaves the count as it was.
    EXPECT_FALSE(upgrades.IncreamentUpgrade("alpha"));
    EXPECT_EQ(upgrades.GetUpgradesCount("alpha"), UpgradeManagement::MaxCount);
}

} // namespace
} // namespace Quorlan::Tapstride::Shop
