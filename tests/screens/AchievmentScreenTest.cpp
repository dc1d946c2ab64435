/*
 * Builds the achievements window over a small made-up content and checks it through its rows:
 * counters go in through the settings, and texts, bars, buttons and the badge are read back. A
 * claim runs through the row's click handler and is checked on the account as well as in the
 * database. Claimed tiers that a test wants to find stored are inserted before Build, while
 * counters may also change afterwards, because the rows follow them. The last test leaves the
 * made-up content aside and checks rules on the content that the game loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "achievements/AchievmentContent.h"
#include "achievements/AchievmentManagement.h"
#include "achievements/AchievmentWindowBuilder.h"
#include "config/ConVar.h"
#include "config/Settings.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/SQLConnection.h"
#include "screens/ScreensFixture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Screens::Testing {
namespace {

using Achievment::AchievmentManagement;

/// Two achievements on counters the game keeps: taps with the tiers (100, 5) and (1000, 10), and the level
/// with a single tier (5, 7).
Achievment::AchievmentContent TwoAchievments() {
    Achievment::AchievmentContent content;
    // A row picks its background by the index of its current tier, so there must be at least as
    // many sprites as the longest tier list; three cover the two tiers of the taps.
    for (int i = 0; i < 3; ++i)
        content.TiersBackgrounds.push_back(
            Engine::Resources::LoadSprite("sprites/achievements/tier_" + std::to_string(i)));
    // Tiers is a pointer that a new achievement already holds, so the list is assigned through it.
    AchievmentManagement::Achievment taps;
    taps.ConVarName = "total_click";
    taps.Title = "Tapper";
    taps.Description = "Tap {0} times";
    *taps.Tiers = {{100, 5, false}, {1000, 10, false}};
    AchievmentManagement::Achievment level;
    level.ConVarName = "player_lvl";
    level.Title = "Rising star";
    level.Description = "Reach level {0}";
    *level.Tiers = {{5, 7, false}};
    content.Achievments = {taps, level};
    return content;
}

// The window is not built in the constructor, so that a test can first set counters or insert
// claimed tiers and see how the rows start from them. Row, Claim and the badge can be used once
// Build has run.
class AchievmentScreenTest : public ScreensFixture {
protected:
    /// Builds the window; `awake` wakes it as the scene does (shown and hidden once).
    void Build(const Achievment::AchievmentContent& content = TwoAchievments()) {
        window.emplace(Achievment::BuildAchievmentWindow(*canvas, content));
        badge = &UIElement("Badge", {0, 0, 20, 20});
        badge->SetActive(false);
        // The badge has to be attached, and hidden, before the window wakes, since from then on a
        // reached tier switches it on.
        window->Screen.Notification = badge;
        window->Window.SetActive(true);
        window->Window.SetActive(false);
    }
    // Returns the screen's own entry and not a copy, so a reference taken before a claim shows the
    // row's new state after it.
    const AchievmentManagement::Achievment& Row(const std::string& name) {
        return window->Screen.AchievmentList().at(name);
    }
    void SetCounter(const std::string& name, std::int32_t value) { settings.setValue(name, Config::Value{value}); }
    // Invokes the click handler directly: Build leaves the window hidden, where a tap would have
    // nothing to hit.
    void Claim(const std::string& name) { Row(name).ClaimButton->onClick.Invoke(); }
    std::vector<std::string> StoredTiers() {
        // Closing the connection first makes the fetch read what has reached the database rather
        // than anything tied to the open connection.
        SQL::SQLConnection::Instance().CloseConnection();
        return SQL::SQLConnection::Instance().FetchAchievments();
    }
    std::string StoredGold() {
        for (const auto& [key, value] : SQL::SQLConnection::Instance().GetConVars())
            if (key == "player_gold") return value;
        // An empty text means that no gold has been stored yet, which the refused claim relies on.
        return "";
    }

    std::optional<Achievment::AchievmentWindow> window;
    Engine::GameObject* badge = nullptr;
};

TEST_F(AchievmentScreenTest, AReachedTierShowsItsTargetClampedAndAClaimMovesTheRowOnAndPays) {
    SetCounter("total_click", 250);
    Build();
    // 250 taps are past the first target of 100, so the counter is cut to 100/100 and the bar is
    // full. The claim makes 1000 the target, and the same 250 taps then fill 250 / 1000 = 0.25.
    const auto& taps = Row("total_click");
    EXPECT_EQ(taps.FillbarCounterText->text(), "100/100");
    EXPECT_FLOAT_EQ(taps.Fillbar->fillAmount(), 1);
    EXPECT_EQ(taps.RewardCountText->text(), "5");
    EXPECT_EQ(taps.SubtitleText->text(), "Tap 100 times");
    EXPECT_TRUE(taps.ClaimButton->interactable());
    EXPECT_EQ(taps.TierLvl->sprite(), window->Screen.TiersBackgrounds[0]);

    const float gold = account->Gold();
    Claim("total_click");
    EXPECT_FLOAT_EQ(account->Gold(), gold + 5);
    EXPECT_EQ(taps.FillbarCounterText->text(), "250/1,000");
    EXPECT_FLOAT_EQ(taps.Fillbar->fillAmount(), 0.25f);
    EXPECT_EQ(taps.RewardCountText->text(), "10");
    EXPECT_FALSE(taps.ClaimButton->interactable());
    EXPECT_EQ(taps.TierLvl->sprite(), window->Screen.TiersBackgrounds[1]);
    // A claimed tier is stored as the counter's name, "__tier__" and the tier's index from zero.
    EXPECT_EQ(StoredTiers(), std::vector<std::string>{"total_click__tier__0"});
}

TEST_F(AchievmentScreenTest, AClaimedTierAndItsGoldAreOnDiskTogetherBeforeAnySave) {
    SetCounter("total_click", 100);
    Build();
    const float gold = account->Gold();
    Claim("total_click");
    // No save has run: a crash now must still find both the tier and the gold it paid.
    EXPECT_EQ(StoredTiers(), std::vector<std::string>{"total_click__tier__0"});
    // The expected gold goes through the same text conversion as stored settings, so the
    // comparison doesn't depend on how a float is written out.
    EXPECT_EQ(StoredGold(), Config::StoredText(Config::Value{gold + 5}));
}

TEST_F(AchievmentScreenTest, AClaimTheDatabaseRefusesPaysNothingAndLeavesTheTierOpen) {
    SetCounter("total_click", 100);
    Build();
    // The table is dropped after Build, so the window loads normally and the first statement to
    // fail is the claim's own.
    ExecuteSql("DROP TABLE `achievments`");
    const float gold = account->Gold();
    {
        Tapstride::Testing::QuietLog quiet;
        Claim("total_click");
    }
    EXPECT_FLOAT_EQ(account->Gold(), gold);
    EXPECT_EQ(StoredGold(), "") << "nothing of the refused claim reached the settings table";
    // The button stays usable and the reward is still that of tier 0, so the player can claim
    // again.
    EXPECT_TRUE(Row("total_click").ClaimButton->interactable());
    EXPECT_EQ(Row("total_click").RewardCountText->text(), "5");
}

TEST_F(AchievmentScreenTest, TiersCountAsDoneFromTheFirstUpToTheFirstGap) {
    // Tier 1 is missing between the stored 0 and 2. Counting the stored rows would give 2, the
    // number of tiers the taps have, and would finish the row; stopping at the gap leaves tier 1
    // open.
    ExecuteSql("INSERT INTO `achievments` VALUES ('total_click__tier__0'), ('total_click__tier__2'),"
               " ('player_lvl__tier__0')");
    Build();
    EXPECT_EQ(Row("total_click").RewardCountText->text(), "10") << "tier 1 is the current one";
    const auto& level = Row("player_lvl");
    EXPECT_EQ(level.FillbarCounterText->text(), "Max!");
    EXPECT_FLOAT_EQ(level.Fillbar->fillAmount(), 1);
    EXPECT_FALSE(level.ClaimButton->interactable());
    // A change of the counter refreshes the row; 50 is far over the target of 5 and must not
    // reopen it.
    SetCounter("player_lvl", 50);
    EXPECT_EQ(level.FillbarCounterText->text(), "Max!") << "a finished row stays finished";
    EXPECT_FALSE(level.ClaimButton->interactable());
}

struct Formatting {
    const char* name;
    float target;
    std::int32_t value;
    const char* subtitle;
    const char* counter;
};

class AchievmentFormattingTest : public AchievmentScreenTest, public ::testing::WithParamInterface<Formatting> {};

// The subtitle and the counter shorten differently: a target of 10000 reads "10,000" in the
// subtitle but "10K" in the counter, and 12500 reads "12.500K" and "12.50K". In the first case the
// 20000 taps are also clamped to the target.
TEST_P(AchievmentFormattingTest, LargeNumbersTakeTheirShortFormsAtTheirOwnThresholds) {
    Achievment::AchievmentContent content = TwoAchievments();
    *content.Achievments[0].Tiers = {{GetParam().target, 5, false}};
    SetCounter("total_click", GetParam().value);
    Build(content);
    EXPECT_EQ(Row("total_click").SubtitleText->text(), GetParam().subtitle);
    EXPECT_EQ(Row("total_click").FillbarCounterText->text(), GetParam().counter);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Targets, AchievmentFormattingTest,
                         ::testing::Values(Formatting{"Exactly10000", 10000, 20000, "Tap 10,000 times", "10K/10K"},
                                           Formatting{"Above10000", 12500, 300, "Tap 12.500K times", "300/12.50K"},
                                           Formatting{"Small", 500, 20, "Tap 500 times", "20/500"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AchievmentScreenTest, ATierReachedWhileTheScreenIsClosedShowsTheBadgeUntilItOpens) {
    Build();
    EXPECT_FALSE(badge->activeSelf());
    SetCounter("player_lvl", 5);
    EXPECT_TRUE(badge->activeSelf());
    // Opening clears the badge although the level's tier is still unclaimed: it announces news,
    // not open claims.
    Show(window->Window);
    EXPECT_FALSE(badge->activeSelf());
    SetCounter("total_click", 100);
    EXPECT_FALSE(badge->activeSelf()) << "the open screen shows the tier itself";
}

TEST_F(AchievmentScreenTest, TheGamesAchievementsWatchNumericCountersWithRisingTiersAndRewards) {
    const Achievment::AchievmentContent content = Achievment::AchievmentContent::Load();
    EXPECT_GE(content.Achievments.size(), 10U);
    for (const auto& achievment : content.Achievments) {
        const Config::Value& value = settings.getConVar(achievment.ConVarName).getValue();
        const bool numeric = std::visit(
            [](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // bool counts as arithmetic in C++, so it has to be excluded by hand; a flag can't
                // count towards a target.
                return std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
            },
            value);
        EXPECT_TRUE(numeric) << achievment.ConVarName;
        EXPECT_GE(achievment.Tiers->size(), 3U) << achievment.ConVarName;
        // Each tier needs a background at its own index.
        EXPECT_LE(achievment.Tiers->size(), content.TiersBackgrounds.size()) << achievment.ConVarName;
        EXPECT_TRUE(std::is_sorted(achievment.Tiers->begin(), achievment.Tiers->end(),
                                   [](const auto& a, const auto& b) { return a.GemReward < b.GemReward; }))
            << achievment.ConVarName;
        // The target replaces this placeholder, as "Tap {0} times" becomes "Tap 100 times".
        EXPECT_NE(achievment.Description.find("{0}"), std::string::npos) << achievment.ConVarName;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Screens::Testing
