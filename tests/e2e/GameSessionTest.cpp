#include <gtest/gtest.h>

#include "config/Settings.h"
#include "e2e/SessionFixture.h"
#include "persistence/sqlite/Database.h"
#include "shop/UpgradeManagement.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class GameSessionTest : public SessionFixture {
protected:
    /// What the shop's buy button does with one unit.
    void Buy(const std::string& upgrade) {
        Shop::UpgradeManagement& upgrades = Shop::UpgradeManagement::Instance();
        const float price = upgrades.GetCostForUpgrade(upgrade);
        ASSERT_LE(price, account->Cash());
        account->Cash(account->Cash() - price);
        upgrades.IncreamentUpgrade(upgrade);
        upgrades.RecalculateProfits();
    }

    [[nodiscard]] float Income() const { return settings.getFloat("dollars_per_second"); }
};

TEST_F(GameSessionTest, IncomeTapsAPurchaseAndResearchPlayOutAndARestartBringsThemBack) {
    // A returning player with savings, so that research is within reach.
    ExecuteSql("INSERT INTO `settings` VALUES ('player_cash', '100000')");
    Launch();
    ASSERT_FLOAT_EQ(account->Cash(), 100000);
    ASSERT_FLOAT_EQ(Income(), 1);

    // Income arrives once per full second, whatever the frame rate.
    Play(20, 0.25);
    EXPECT_FLOAT_EQ(account->Cash(), 100005);

    // Each tap pays a tenth of a second's income, but at least 1.
    for (int i = 0; i < 3; ++i)
        Tap(OnSneaker);
    EXPECT_FLOAT_EQ(account->Cash(), 100008);
    EXPECT_EQ(settings.getInt("total_click"), 3);

    const Shop::ShopObject first = Shop::UpgradeManagement::Instance().GetElements().front();
    Buy(first.CodeName);
    EXPECT_FLOAT_EQ(Income(), 1 + first.Income);
    const float afterPurchase = account->Cash();
    Play(8, 0.25);
    EXPECT_FLOAT_EQ(account->Cash(), afterPurchase + 2 * (1 + first.Income));

    // Research doubles the upgrade's income once its time has passed, with the game running meanwhile.
    Tokens::TokensManagement& research = Tokens::TokensManagement::Instance();
    research.StartUpgrade(first.CodeName);
    const std::int32_t duration = research.GetFullUpdateTime(first.CodeName);
    Play(1, 1.0);
    EXPECT_EQ(research.GetTokenLvl(first.CodeName), 0);
    AdvanceClock(duration);
    Play(1, 1.0);
    EXPECT_EQ(research.GetTokenLvl(first.CodeName), 1);
    EXPECT_FLOAT_EQ(Income(), 1 + 2 * first.Income);

    // Leaving the app saves; the next launch finds everything as it was.
    const float cash = account->Cash();
    SendAppEvent(Engine::AppEvent::FocusLost);
    Relaunch();
    EXPECT_FLOAT_EQ(account->Cash(), cash);
    EXPECT_EQ(settings.getInt("total_click"), 3);
    EXPECT_EQ(settings.getInt("open_app_count"), 2);
    EXPECT_EQ(Shop::UpgradeManagement::Instance().GetUpgradesCount(first.CodeName), 1);
    EXPECT_EQ(Tokens::TokensManagement::Instance().GetTokenLvl(first.CodeName), 1);
    EXPECT_FLOAT_EQ(Income(), 1 + 2 * first.Income);

    // And it plays on from there.
    Tap(OnSneaker);
    EXPECT_FLOAT_EQ(account->Cash(), cash + 1);
}

TEST_F(GameSessionTest, WhatHappenedSinceTheLastSaveIsLostByAKillButNothingBefore) {
    Launch();
    Play(120, 0.25); // the autosave runs at 30 seconds
    const float saved = account->Cash();
    ASSERT_GT(saved, 0);
    Tap(OnSneaker);
    Play(20, 0.25);
    Relaunch(); // as after the process was killed: no save on the way out
    EXPECT_FLOAT_EQ(account->Cash(), saved);
    EXPECT_EQ(settings.getInt("total_click"), 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
