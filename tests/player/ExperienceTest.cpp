// Experience and levels: the curve, granting experience, the bar filling over frames, level-ups.
#include <gtest/gtest.h>

#include <stdexcept>

#include "config/ConVarFloat.h"
#include "platform/analytics/EventRecords.h"
#include "player/AccountFixture.h"

namespace Quorlan::Tapstride::Player::Testing {
namespace {

using ExperienceTest = AccountFixture;

TEST(ExperienceCurve, FollowsTheGamesLevelTable) {
    // The level is the one being reached, not the one being left: a player on level 1 needs the 19
    // listed for level 2.
    const std::pair<int, float> table[] = {{1, 9},   {2, 19},  {3, 32},   {4, 47},   {5, 64},   {6, 85},    {7, 109},
                                           {8, 137}, {9, 170}, {10, 207}, {11, 251}, {12, 301}, {20, 1076}, {30, 4188}};
    for (auto [level, experience] : table)
        EXPECT_EQ(PlayerAccount::GetExpForLvl(level), experience) << level;
}

TEST_F(ExperienceTest, OnlyPositiveAmountsAreAccepted) {
    PlayerAccount& account = MakeAccount();
    for (int exp : {0, -5}) {
        try {
            account.AddExperiencePoints(exp);
            ADD_FAILURE() << exp << " was accepted";
        } catch (const std::out_of_range& error) {
            // The text is compared as well as the type, which is why EXPECT_THROW is not enough
            // here.
            EXPECT_STREQ(error.what(), "AddExperiencePoints accepts only value > 0");
        }
    }
    // The exception comes before anything is granted or saved.
    EXPECT_EQ(account.GetBonusExperience(), 0);
    EXPECT_EQ(settings.getFloat("player_exp"), 0);
}

TEST_F(ExperienceTest, ExperienceFillsTheBarOverFramesAndLevelsUpPastTheRequirement) {
    PlayerAccount& account = MakeAccount();

    account.AddExperiencePoints(20);
    EXPECT_EQ(account.GetLevel(), 1);
    // The grant waits as bonus experience, which the following frames move into the bar. The
    // registry holds the full 20 at once.
    EXPECT_EQ(account.GetBonusExperience(), 20);
    EXPECT_EQ(settings.getFloat("player_exp"), 20);

    // Level 2 needs 19; a whole level fills in 3 seconds.
    Frames(5, 0.1);
    // Half a second of a 3-second fill, so the bar has started to move but is far from full.
    EXPECT_EQ(account.GetLevel(), 1);
    EXPECT_GT(account.GetExperience(), 0);
    Frames(40, 0.1);

    EXPECT_EQ(account.GetLevel(), 2);
    // 20 - 19 = 1 is carried over into the new level, and the bar then shows 1 of the 32 that
    // level 3 needs.
    EXPECT_FLOAT_EQ(account.GetExperience(), 1);
    EXPECT_EQ(account.GetBonusExperience(), 0);
    EXPECT_EQ(settings.getInt("player_lvl"), 2);
    EXPECT_FLOAT_EQ(settings.getFloat("player_exp"), 1);
    EXPECT_EQ(account.LevelText->text(), "2");
    EXPECT_EQ(account.LevelText2->text(), "2");
    EXPECT_FLOAT_EQ(account.LevelFillbar->fillAmount(), 1.0f / 32);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<nlohmann::json>{Platform::EventRecords::Progression(
                                     Platform::ProgressionStatus::Complete, "Player lvl 2", 2)}));
    EXPECT_TRUE(Scores().empty()); // social platforms are off
}

// The requirement has to be exceeded, not just met: 19 of 19 gives a full bar without a new level.
TEST_F(ExperienceTest, ABarFilledExactlyToTheRequirementStaysAtItsLevel) {
    settings.setValue("player_exp", Config::Value{19.0f}); // level 2 needs 19
    PlayerAccount& account = MakeAccount();
    EXPECT_EQ(account.GetLevel(), 1);
    EXPECT_EQ(account.GetExperience(), 19);
    EXPECT_EQ(account.LevelFillbar->fillAmount(), 1);
}

TEST_F(ExperienceTest, TheMultiplierScalesTheGrantAndLevelUpsReachTheLeaderboard) {
    settings.setValue("exp_multiplier", Config::Value{2.0f});
    settings.setValue("socialplatform_active", Config::Value{true});
    PlayerAccount& account = MakeAccount();

    account.AddExperiencePoints(30); // 60: level 2 (19), then level 3 (32), 9 left
    // The multiplier is applied when the experience is granted, not while the bar fills.
    EXPECT_EQ(account.GetBonusExperience(), 60);
    // Ten seconds leave room for two levels and the rest.
    Frames(100, 0.1);

    EXPECT_EQ(account.GetLevel(), 3);
    // The bar is filled in small float steps, so the remainder is compared with a tolerance.
    EXPECT_NEAR(account.GetExperience(), 9, 1e-3);
    std::vector<nlohmann::json> levelScores;
    // Lifetime cash may be reported to the same fake while the frames run, so only the level
    // board's scores are picked out.
    for (const auto& score : Scores())
        if (score["board"] == "level_leaderboard") levelScores.push_back(score);
    EXPECT_EQ(levelScores, (std::vector<nlohmann::json>{Platform::EventRecords::Score("level_leaderboard", 2),
                                                        Platform::EventRecords::Score("level_leaderboard", 3)}));
}

TEST_F(ExperienceTest, ASavedBarBeyondItsLevelIsSettledWhenTheAccountLoads) {
    settings.setValue("player_lvl", Config::Value{std::int32_t{3}});
    settings.setValue("player_exp", Config::Value{50.0f}); // level 4 needs 47
    PlayerAccount& account = MakeAccount();
    // No frame is needed: loading itself moves the bar past the 47 of level 4 and keeps 50 - 47 =
    // 3, out of the 64 for level 5.
    EXPECT_EQ(account.GetLevel(), 4);
    EXPECT_EQ(account.GetExperience(), 3);
    EXPECT_EQ(account.LevelText->text(), "4");
    EXPECT_FLOAT_EQ(account.LevelFillbar->fillAmount(), 3.0f / 64);
}

} // namespace
} // namespace Quorlan::Tapstride::Player::Testing
