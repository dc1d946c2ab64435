// The account in its scene: what it loads, the header texts that follow the registry, the doubling
// indicator, and the periodic analytics flush and leaderboard report.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "player/AccountFixture.h"

namespace Quorlan::Tapstride::Player::Testing {
namespace {

using Platform::ResourceFlow;
using AccountLifecycleTest = AccountFixture;

// The values have to be in the registry before MakeAccount, because the account reads them when it
// becomes active.
TEST_F(AccountLifecycleTest, LoadsItsBalancesFromTheRegistryAndPublishesItself) {
    settings.setValue("player_cash", Config::Value{1500.0f});
    settings.setValue("player_gold", Config::Value{12.5f});
    settings.setValue("player_boxes", Config::Value{7.0f});
    // The level is stored as an integer, unlike the balances, so its type is spelled out.
    settings.setValue("player_lvl", Config::Value{std::int32_t{6}});
    EXPECT_EQ(PlayerAccount::Instance(), nullptr);

    PlayerAccount& account = MakeAccount();

    EXPECT_EQ(PlayerAccount::Instance(), &account);
    EXPECT_EQ(account.Cash(), 1500);
    EXPECT_EQ(account.CashText->text(), "1.500K"); // the "$" comes with the first change
    EXPECT_EQ(account.GoldText->text(), "12.5");
    EXPECT_EQ(account.BoxText->text(), "7");
    EXPECT_EQ(account.LevelText->text(), "6");
    // Neither income nor bonus was set here, so this text comes from the registry's defaults.
    EXPECT_EQ(account.CashPerSecond->text(), "$1/sec");

    Engine::Destroy(account.gameObject());
    // The instance is looked at after a full frame, which gives the destruction time to take
    // effect.
    Frame();
    EXPECT_EQ(PlayerAccount::Instance(), nullptr);
}

TEST_F(AccountLifecycleTest, WhatNeedsTheAccountRaisesNamingItselfWhileNoneIsLoaded) {
    try {
        (void)PlayerAccount::Loaded("a tap");
        // Reached only if nothing was thrown. The try block is used in place of EXPECT_THROW
        // because the message matters: it has to begin with the name the caller passed in.
        ADD_FAILURE() << "no account is loaded";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "a tap needs the player account of the main scene");
    }
    PlayerAccount& account = MakeAccount();
    EXPECT_EQ(&PlayerAccount::Loaded("a tap"), &account);
}

TEST_F(AccountLifecycleTest, ThePerSecondTextFollowsIncomeAndTheAccessoriesBonus) {
    settings.setValue("dollars_per_second", Config::Value{2000.0f});
    settings.setValue("accessories_bonus", Config::Value{1.5f});
    PlayerAccount& account = MakeAccount();
    // 2000 a second × 1.5 = 3000, shown as $3K. Below, 2000 × 2 gives $4K and 2.5 × 2 gives $5.
    EXPECT_EQ(account.CashPerSecond->text(), "$3K/sec");

    settings.setValue("accessories_bonus", Config::Value{2.0f});
    // No frame runs between the setting and this check, so the text has to follow the registry
    // change itself and not a per-frame update.
    EXPECT_EQ(account.CashPerSecond->text(), "$4K/sec");

    settings.setValue("dollars_per_second", Config::Value{2.5f});
    EXPECT_EQ(account.CashPerSecond->text(), "$5/sec");
}

TEST_F(AccountLifecycleTest, TheDoublingIndicatorShowsWhileTheBoostLasts) {
    PlayerAccount& account = MakeAccount();
    Frame();
    EXPECT_FALSE(account.Cash2X->activeSelf());

    // The boost is stored as the moment it ends, not as a remaining time.
    settings.setValue("gold_multiplier_time", Config::Value{Now() + 30});
    Frame();
    EXPECT_TRUE(account.Cash2X->activeSelf());

    // One second more than the 30 granted, because the boost still counts in its final second.
    AdvanceClock(31);
    Frame();
    EXPECT_FALSE(account.Cash2X->activeSelf());
}

TEST_F(AccountLifecycleTest, CashMovementsReachAnalyticsAsSumsEveryTwoSeconds) {
    PlayerAccount& account = MakeAccount();
    // Gains and losses are summed separately: 10 + 5 = 15 goes out as a source and 3 as a sink,
    // not as a net gain of 12.
    account.Cash(account.Cash() + 10);
    account.Cash(account.Cash() + 5);
    account.Cash(account.Cash() - 3);

    // 18 frames of 0.1 make 1.8 seconds, just short of the flush, and 3 more make 2.1. Staying
    // clear of exactly 2 keeps rounding in the summed frame times from deciding the result.
    Frames(18, 0.1);
    EXPECT_TRUE(AnalyticsEvents().empty());
    Frames(3, 0.1);
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<nlohmann::json>{Resource(ResourceFlow::Source, "Cash", 15, "Other", "NotImplement"),
                                           Resource(ResourceFlow::Sink, "Cash", 3, "Other", "NotImplement")}));

    // Another 2.5 seconds contain a full period, yet empty sums must not be sent as events.
    Frames(25, 0.1); // nothing moved since
    EXPECT_EQ(AnalyticsEvents().size(), 2u);
}

TEST_F(AccountLifecycleTest, LeavingTheAppFlushesAtOnce) {
    const Engine::AppEvent events[] = {Engine::AppEvent::Paused, Engine::AppEvent::FocusLost,
                                       Engine::AppEvent::QuitRequested};
    PlayerAccount& account = MakeAccount();
    for (Engine::AppEvent event : events) {
        // With the earlier records cleared, the second and third rounds also show that a flush
        // resets the sums: they must again report 7, not 14 or 21.
        Fakes().Analytics->Clear();
        account.Cash(account.Cash() + 7);
        // No frame is run, so the events can come only from the app event and not from the timer.
        SendAppEvent(event);
        EXPECT_EQ(AnalyticsEvents(),
                  (std::vector<nlohmann::json>{Resource(ResourceFlow::Source, "Cash", 7, "Other", "NotImplement")}))
            << static_cast<int>(event);
    }
}

TEST_F(AccountLifecycleTest, LifetimeCashGoesToTheLeaderboardOnlyWithSocialPlatforms) {
    settings.setValue("total_cash", Config::Value{1234.5f});
    MakeAccount();
    // These 2.5 seconds show that nothing is sent while the flag is off. The same span after
    // switching it on has to bring exactly one score.
    Frames(25, 0.1);
    EXPECT_TRUE(Scores().empty());

    settings.setValue("socialplatform_active", Config::Value{true});
    Frames(25, 0.1);
    // Rounded half to even.
    EXPECT_EQ(Scores(), (std::vector<nlohmann::json>{Platform::EventRecords::Score("money_leaderboard", 1234)}));
}

} // namespace
} // namespace Quorlan::Tapstride::Player::Testing
