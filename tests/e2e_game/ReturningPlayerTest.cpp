#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "SceneQueries.h"
#include "ScriptedAdverts.h"
#include "config/Settings.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "platform/app/FakeAppControl.h"
#include "platform/url/FakeUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Helpers::UI::UIManager;

constexpr std::int64_t Hour = 60 * 60;
constexpr std::int64_t Day = 24 * Hour;

Config::Settings& Registry() {
    return Config::Settings::Instance();
}
float Cash() {
    return Player::PlayerAccount::Instance()->Cash();
}
float Gold() {
    return Player::PlayerAccount::Instance()->Gold();
}
std::string TextAt(std::string_view path) {
    const Engine::GameObject* object = GameSession::Find(path);
    return object != nullptr ? object->GetComponent<Engine::Text>()->text() : std::string();
}

/// A player's launches of the game over one data folder, on a clock that runs on between them: each launch
/// starts `away` seconds after the previous one ended, and ends as the app does, losing focus (which saves).
/// The first starts at midnight (the fake clock's start), so a launch hours later is still the same day.
class Launches : public ::testing::Test {
protected:
    ~Launches() override {
        adverts.reset();
        session.reset();
    }

    /// Starts the game `away` seconds after the last launch and runs its first four seconds.
    GameSession& Launch(std::int64_t away) {
        End();
        session = std::make_unique<GameSession>(folder.path());
        if (withAdverts) adverts = std::make_unique<ScriptedAdverts>();
        offset += away;
        session->Run("clock advance " + std::to_string(offset) + "\nseconds 3.8");
        return *session;
    }
    void End() {
        if (!session) return;
        session->Run("focus lost");
        offset += 4;
        adverts.reset();
        session.reset();
    }
    /// The first start: privacy accepted, the first sneaker kept.
    void FirstStart() {
        Launch(0);
        session->Run("tap CanvasMain/Privacy/Panel/Accept\nframes 2\ntap CanvasMain/FirstShoe/Panel/Select\nframes 2");
    }
    void Run(const std::string& script) { session->Run(script); }

    TemporaryFolder folder{"tapstride-e2e-launches"};
    std::unique_ptr<GameSession> session;
    /// A steered advertising network in every launch, when set.
    bool withAdverts = false;
    std::unique_ptr<ScriptedAdverts> adverts;
    std::int64_t offset = 0;
};

TEST_F(Launches, TheFirstStartAsksForPrivacyThenTheFirstSneakerAndLaterStartsGoStraightToTheDailyReward) {
    Launch(0);
    EXPECT_TRUE(Shown("CanvasMain/Privacy"));
    // A tap beside the terms does not dismiss them.
    Run("tap 320 60\nframes 2");
    EXPECT_TRUE(Shown("CanvasMain/Privacy"));
    Run("tap CanvasMain/Privacy/Panel/Accept\nframes 2");
    EXPECT_TRUE(Registry().getBool("accepted_privacy"));
    // No daily reward before a sneaker is chosen: it passes at once to the choice.
    EXPECT_TRUE(Registry().getBool("dailyreward_taken"));
    ASSERT_TRUE(Shown("CanvasMain/FirstShoe"));
    Run("tap CanvasMain/FirstShoe/Panel/Choices/Choice3/Button\nframes 1\ntap CanvasMain/FirstShoe/Panel/Select\nframes 2");
    EXPECT_TRUE(Registry().getBool("skin_chosen"));
    EXPECT_EQ(GameSession::Find("CanvasMain/FirstShoe"), nullptr);
    EXPECT_EQ(UIManager::Instance()->ScreenCount(), 0u);

    Launch(Hour);
    EXPECT_EQ(GameSession::Find("CanvasMain/Privacy"), nullptr);
    EXPECT_EQ(GameSession::Find("CanvasMain/FirstShoe"), nullptr);
    EXPECT_TRUE(Shown("CanvasMain/DailyReward"));
    EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), 0);
}

TEST_F(Launches, QuittingWithTheDailyRewardOpenLeavesItForTheNextStartAndLogsNoError) {
    FirstStart();
    Launch(Hour);
    ASSERT_TRUE(Shown("CanvasMain/DailyReward"));
    {
        // The window goes with the scene: it must not try to open the welcome-back window on the way out.
        LogCapture log;
        End();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
    Launch(Hour);
    EXPECT_TRUE(Shown("CanvasMain/DailyReward"));
    EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), 0);
}

TEST_F(Launches, AnHourAwayIsPaidOnceWithTheDailyRewardClaimedOnceHoweverFastThePresses) {
    FirstStart();
    Launch(Hour);
    ASSERT_TRUE(Shown("CanvasMain/DailyReward"));
    EXPECT_EQ(GameSession::Find("CanvasMain/DailyReward/Panel/Grid/Day1")->Find("Day")->name(), "Day");
    const float before = Cash();
    // Two presses inside the moment before the window goes.
    Run("tap CanvasMain/DailyReward/Panel/Claim\ntap CanvasMain/DailyReward/Panel/Claim\nframes 1");
    Run("seconds 0.5");
    EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), 1);
    // The first day's reward is one hour of the $1 a second income; the second press paid nothing.
    EXPECT_NEAR(Cash() - before, 3600, 2);
    EXPECT_FALSE(Shown("CanvasMain/DailyReward"));

    // The welcome back follows, with the hour away: credited once, announced once.
    Run("seconds 3");
    ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
    // An hour, and the seconds this launch took to reach the window.
    EXPECT_EQ(TextAt("CanvasMain/OfflineIncome/Panel/Away").substr(0, 29), "You were offline for: 01:00:0");
    EXPECT_EQ(TextAt("CanvasMain/OfflineIncome/Panel/Earned").substr(0, 17), "You earned: $3,60");
    const float withIncome = Cash();
    EXPECT_NEAR(withIncome - before, 7200, 20);
    // Closed by the stack, as a tap beside the window closes it.
    UIManager::Instance()->GoBack();
    Run("frames 2");
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_TRUE(Shown("CanvasMain/Rewards/RewardPopup"));
    EXPECT_EQ(TextAt("CanvasMain/Rewards/RewardPopup/Count").substr(0, 4), "$3.6");
    Run("seconds 3");
    EXPECT_FALSE(Shown("CanvasMain/Rewards/RewardPopup"));
    EXPECT_NEAR(Cash() - withIncome, 3, 3); // the seconds' own income only
}

TEST_F(Launches, TheNextDayOffersTheSecondRewardAndTenHoursAwayPayEightFiveTimesForGold) {
    FirstStart();
    Launch(14 * Hour);
    Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 4");
    Run("tap CanvasMain/OfflineIncome/Panel/Close\nframes 2"); // the window's own close button
    End();

    Launch(10 * Hour); // past midnight: the next day
    ASSERT_TRUE(Shown("CanvasMain/DailyReward"));
    Run("expect text CanvasMain/DailyReward/Panel/Grid/Day2/Day Today");
    const float goldBefore = Gold();
    Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 3.5");
    EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), 2);
    EXPECT_EQ(Gold() - goldBefore, 2); // the second day's two gold bars

    ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
    Run("expect text CanvasMain/OfflineIncome/Panel/Away \"You were offline for: 08:00:00\"\n"
        "expect text CanvasMain/OfflineIncome/Panel/Earned \"You earned: $28.80K\"");
    const float cash = Cash();
    const float gold = Gold();
    Run("tap CanvasMain/OfflineIncome/Panel/Get5x\ntap CanvasMain/OfflineIncome/Panel/Get5x\nseconds 0.5");
    EXPECT_EQ(gold - Gold(), 10);
    EXPECT_NEAR(Cash() - cash, 4 * 28800, 2);
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    Run("expect text CanvasMain/Rewards/RewardPopup/Count $144K");
}

TEST_F(Launches, FiveTimesWithoutTheGoldOpensTheBoostsAndTheWelcomeBackWaitsUnderneath) {
    FirstStart();
    Launch(5 * Hour);
    Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 0.5");
    Player::PlayerAccount::Instance()->Gold(4);
    Run("seconds 3");
    ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
    const float cash = Cash();
    Run("tap CanvasMain/OfflineIncome/Panel/Get5x\nframes 2");
    EXPECT_TRUE(Shown("CanvasMain/BoostWindow"));
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_FALSE(Shown("CanvasMain/Rewards/RewardPopup"));
    EXPECT_EQ(Gold(), 4);

    Run("tap CanvasMain/BoostWindow/Panel/Close\nframes 2");
    ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_TRUE(Clickable("CanvasMain/OfflineIncome/Panel/Get5x"));
    Run("tap CanvasMain/OfflineIncome/Panel/Close\nframes 2");
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_EQ(TextAt("CanvasMain/Rewards/RewardPopup/Count").substr(0, 5), "$18.0");
    EXPECT_NEAR(Cash() - cash, 0, 2); // paid when shown, not again on closing
    EXPECT_EQ(UIManager::Instance()->ScreenCount(), 0u);
}

TEST_F(Launches, SixteenDaysRunThroughTheCycleAMissedDayDoesNotResetAndADateMovedBackPaysNothing) {
    FirstStart();
    Launch(Hour);
    for (int claim = 1; claim <= 16; ++claim) {
        SCOPED_TRACE("claim " + std::to_string(claim));
        ASSERT_TRUE(Shown("CanvasMain/DailyReward"));
        const std::string today = "Day" + std::to_string((claim - 1) % 15 + 1);
        Run("expect text CanvasMain/DailyReward/Panel/Grid/" + today + "/Day Today");
        Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 0.5");
        EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), claim);
        // A second start the same day finds nothing to claim.
        if (claim == 3) {
            Launch(Hour);
            EXPECT_EQ(GameSession::Find("CanvasMain/DailyReward"), nullptr);
        }
        Launch(claim == 8 ? 2 * Day : Day); // the ninth comes after a missed day
    }
    // The seventeenth day of play offers the cycle's second entry; labels run on past the cycle.
    Run("expect text CanvasMain/DailyReward/Panel/Grid/Day2/Day Today\n"
        "expect text CanvasMain/DailyReward/Panel/Grid/Day3/Day \"Day 3\"");
    End();

    Launch(-3 * Day);
    EXPECT_EQ(GameSession::Find("CanvasMain/DailyReward"), nullptr);
    EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), 0);
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    Launch(Day);
    Run("expect text CanvasMain/DailyReward/Panel/Grid/Day1/Day Today");
}

/// Up to the rating question, two minutes in: the minute's interstitial watched on the way.
constexpr const char* UntilTheRatingIsAsked = "seconds 70\nad finish\nseconds 51";

const std::vector<std::string>& OpenedLinks(GameSession& game) {
    return game.run().fakeServices()->UrlOpener->Opened();
}

TEST_F(Launches, TheRatingIsAskedFromTheThirdLaunchAtLevelFourPutOffTwoDaysThenSentToTheStore) {
    FirstStart();
    Launch(2 * Day);
    Registry().setValue("player_lvl", 4);
    Run("seconds 121");
    EXPECT_EQ(GameSession::Find("CanvasMain/RateApp")->activeSelf(), false); // the second launch: never

    Launch(Hour);
    Run(UntilTheRatingIsAsked);
    ASSERT_TRUE(Shown("CanvasMain/RateApp"));
    Run("tap CanvasMain/RateApp/Panel/Stars/Star4\nframes 1\ntap CanvasMain/RateApp/Panel/RateUs\nframes 2");
    // Four stars are four, and a satisfied player: the store opens and the question is never asked again.
    EXPECT_EQ(Registry().getInt("rate_app_stars"), 4);
    EXPECT_TRUE(Registry().getBool("rate_app_completed"));
    ASSERT_EQ(OpenedLinks(*session).size(), 1u);
    EXPECT_EQ(OpenedLinks(*session)[0], "market://details?id=com.tapstride.game");
    EXPECT_EQ(GameSession::Find("CanvasMain/RateApp"), nullptr);
}

TEST_F(Launches, AFewStarsPutTheQuestionOffForTwoDaysAndFiveStarsOpenTheStore) {
    FirstStart();
    Launch(2 * Day);
    Registry().setValue("player_lvl", 4);
    Launch(Hour);
    Run(UntilTheRatingIsAsked);
    ASSERT_TRUE(Shown("CanvasMain/RateApp"));
    Run("tap CanvasMain/RateApp/Panel/RateUs\nframes 2"); // untouched: one star
    EXPECT_EQ(Registry().getInt("rate_app_stars"), 1);
    EXPECT_FALSE(Registry().getBool("rate_app_completed"));
    EXPECT_TRUE(OpenedLinks(*session).empty());
    EXPECT_EQ(GameSession::Find("CanvasMain/RateApp"), nullptr);

    // The next day the question closes itself at once, and only itself.
    Launch(Day);
    Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 5\ntap CanvasMain/OfflineIncome/Panel/Close\nframes 2");
    Run("tap CanvasMain/Toolbar/Shop/Button\nseconds 112");
    EXPECT_EQ(GameSession::Find("CanvasMain/RateApp"), nullptr);
    EXPECT_TRUE(Shown("CanvasMain/Popup_Shop"));

    Launch(2 * Day);
    Run(UntilTheRatingIsAsked);
    ASSERT_TRUE(Shown("CanvasMain/RateApp"));
    Run("tap CanvasMain/RateApp/Panel/Stars/Star5\nframes 1\ntap CanvasMain/RateApp/Panel/RateUs\nframes 2");
    EXPECT_EQ(Registry().getInt("rate_app_stars"), 5);
    EXPECT_TRUE(Registry().getBool("rate_app_completed"));
    EXPECT_EQ(OpenedLinks(*session), std::vector<std::string>{"market://details?id=com.tapstride.game"});
}

TEST_F(Launches, StartingOverAsksFirstThenDeletesTheSaveForGoodAndTheNextStartIsAFirstStart) {
    FirstStart();
    Launch(Hour);
    Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 4\ntap CanvasMain/OfflineIncome/Panel/Close\nframes 2");
    End();
    Launch(Hour);
    const std::filesystem::path database = folder / "data.sqlite";
    ASSERT_TRUE(std::filesystem::exists(database));
    ASSERT_TRUE(std::filesystem::exists(folder / "data.sqlite.bak"));
    Run("frames 2\ntap CanvasMain/OfflineIncome/Panel/Close\nframes 2"); // the hour away, paid

    Run("tap CanvasMain/Toolbar/Settings/Button\nframes 2\ntap CanvasMain/Settings/Panel/RemoveSave\nframes 2");
    ASSERT_TRUE(Shown("CanvasMain/RemoveSave"));
    Run("tap CanvasMain/RemoveSave/Panel/Keep\nframes 2");
    EXPECT_TRUE(Shown("CanvasMain/Settings"));
    EXPECT_TRUE(std::filesystem::exists(database));

    Run("tap CanvasMain/Settings/Panel/RemoveSave\nframes 2\ntap CanvasMain/RemoveSave/Panel/Confirm");
    EXPECT_TRUE(session->run().fakeServices()->AppControl->QuitRequested());
    // Whatever the app is told on its way out, nothing is written back.
    session->run().loop().DeliverAppEvent(Engine::AppEvent::FocusLost);
    session->Frames(1);
    session.reset();
    for (const char* file : {"data.sqlite", "data.sqlite-journal", "data.sqlite.bak"})
        EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;

    Launch(Hour);
    EXPECT_TRUE(Shown("CanvasMain/Privacy"));
    EXPECT_FALSE(Registry().getBool("skin_chosen"));
    EXPECT_EQ(Registry().getInt("dailyreward_dayinrow"), 0);
}

TEST_F(Launches, TheDoubleWatchedToTheEndOnTheGamesAdvertsPaysTwiceTheIncome) {
    FirstStart();
    Launch(5 * Hour);
    Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 3.5");
    ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
    ASSERT_TRUE(Clickable("CanvasMain/OfflineIncome/Panel/Get2x")); // the network has loaded one by now
    const float cash = Cash();
    Run("tap CanvasMain/OfflineIncome/Panel/Get2x\nseconds 0.5\nexpect active Ads/Advert true\nad finish\nframes 2");
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_NEAR(Cash() - cash, 18000, 20);
}

/// The welcome back five hours after a claimed first day: $18,000 of income, already credited.
class WithAdverts : public Launches {
protected:
    WithAdverts() {
        withAdverts = true;
        FirstStart();
        Launch(5 * Hour);
        Run("tap CanvasMain/DailyReward/Panel/Claim\nseconds 3.5");
    }
};

TEST_F(WithAdverts, TheDoubleIsOfferedOnceAnAdvertLoadsAndPaysOnlyWhenItWasWatched) {
    ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_FALSE(Clickable("CanvasMain/OfflineIncome/Panel/Get2x"));
    adverts->Load();
    EXPECT_TRUE(Clickable("CanvasMain/OfflineIncome/Panel/Get2x"));
    const float cash = Cash();
    Run("tap CanvasMain/OfflineIncome/Panel/Get2x\nseconds 0.3");
    EXPECT_EQ(adverts->lastRequest, "OfflinePopup 2x");
    EXPECT_FALSE(Clickable("CanvasMain/OfflineIncome/Panel/Get5x")); // one choice at a time
    adverts->Watched();
    Run("frames 2");
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_NEAR(Cash() - cash, 18000, 20); // the base again, for the seconds away past five hours too
    EXPECT_EQ(TextAt("CanvasMain/Rewards/RewardPopup/Count").substr(0, 4), "$36.");
}

TEST_F(WithAdverts, AnAdvertClosedEarlyOrGoneBeforeItShowsPaysNoDouble) {
    adverts->Load();
    adverts->vanishes = true;
    const float cash = Cash();
    Run("tap CanvasMain/OfflineIncome/Panel/Get2x\nseconds 0.3");
    // The facade's error stays inside the game: the offers stand again.
    EXPECT_TRUE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_TRUE(Clickable("CanvasMain/OfflineIncome/Panel/Get5x"));
    adverts->vanishes = false;
    Run("tap CanvasMain/OfflineIncome/Panel/Get2x\nseconds 0.3");
    adverts->Closed();
    Run("frames 2");
    EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
    EXPECT_NEAR(Cash() - cash, 0, 2);
    EXPECT_EQ(TextAt("CanvasMain/Rewards/RewardPopup/Count").substr(0, 4), "$18.");
}

TEST_F(WithAdverts, ClosingTheWelcomeBackTurnsTheDoubleDownOnlyWhenAnAdvertWasThereForIt) {
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "advert loaded" : "no advert");
        if (loaded) {
            Launch(5 * Hour); // the day's reward taken: the welcome back comes at once
            adverts->Load();
        }
        ASSERT_TRUE(Shown("CanvasMain/OfflineIncome"));
        ASSERT_EQ(Clickable("CanvasMain/OfflineIncome/Panel/Get2x"), loaded);
        Run("tap CanvasMain/OfflineIncome/Panel/Close\nframes 2");
        EXPECT_FALSE(Shown("CanvasMain/OfflineIncome"));
        EXPECT_EQ(Registry().getInt("skiped_ads"), loaded ? 1 : 0);
    }
}

TEST_F(WithAdverts, TimeSkipsPayTheirHoursForGoldOnlyWhenItCanBePaidAndForAnAdvertThenRest) {
    Run("tap CanvasMain/OfflineIncome/Panel/Close\nframes 2\ntap CanvasMain/Toolbar/Boosts/Button\nframes 2");
    ASSERT_TRUE(Shown("CanvasMain/BoostWindow"));
    Run("expect text CanvasMain/BoostWindow/Panel/Skip3/Description \"4 hours of income: $14.400K\"");
    Player::PlayerAccount::Instance()->Gold(20);
    Run("frames 1");
    EXPECT_TRUE(Clickable("CanvasMain/BoostWindow/Panel/Skip3/Button"));
    EXPECT_FALSE(Clickable("CanvasMain/BoostWindow/Panel/Skip4/Button")); // 60 gold
    float cash = Cash();
    Run("tap CanvasMain/BoostWindow/Panel/Skip3/Button\nframes 1");
    EXPECT_EQ(Gold(), 5);
    EXPECT_NEAR(Cash() - cash, 14400, 2);
    // 5 gold left: the 15-gold skip can no longer be used, and gold never goes below zero.
    EXPECT_FALSE(Clickable("CanvasMain/BoostWindow/Panel/Skip3/Button"));
    Run("tap CanvasMain/BoostWindow/Panel/Skip3/Button\nframes 1");
    EXPECT_EQ(Gold(), 5);

    EXPECT_FALSE(Clickable("CanvasMain/BoostWindow/Panel/Skip1/Button"));
    adverts->Load();
    Run("frames 1");
    ASSERT_TRUE(Clickable("CanvasMain/BoostWindow/Panel/Skip1/Button"));
    // An advert that is gone by the time it should show: the error stays inside, no rest, nothing paid.
    adverts->vanishes = true;
    cash = Cash();
    Run("tap CanvasMain/BoostWindow/Panel/Skip1/Button\nframes 1");
    EXPECT_NEAR(Cash(), cash, 1);
    EXPECT_TRUE(Clickable("CanvasMain/BoostWindow/Panel/Skip1/Button"));
    adverts->vanishes = false;
    cash = Cash();
    Run("tap CanvasMain/BoostWindow/Panel/Skip1/Button\nframes 1");
    EXPECT_EQ(adverts->lastRequest, "SkipTime Boost");
    adverts->Watched();
    EXPECT_NEAR(Cash() - cash, 3600, 2);
    adverts->Load();
    Run("seconds 10");
    EXPECT_FALSE(Clickable("CanvasMain/BoostWindow/Panel/Skip1/Button")); // resting for ten minutes
    Run("seconds 600");
    EXPECT_TRUE(Clickable("CanvasMain/BoostWindow/Panel/Skip1/Button"));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
