/*
 * Checks the timed steps that run when a scene starts, by building scripts on bare objects and
 * stepping a simulated game frame by frame. A test creates whatever the script will look for, such
 * as a loading screen or a window manager, then stores any settings, then activates the script and
 * counts frames at 60 a second. Results are read from window visibility, the loading screen's end
 * request, the navigation stack, the research levels and the scene list. Settings and research
 * live in shared instances, so the order of setup matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/DateText.h"
#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/PlayerAccount.h"
#include "support/GameFixture.h"
#include "tokens/TokensManagement.h"
#include "ui/loading/ChangeScene.h"
#include "ui/loading/EndLoading.h"
#include "ui/loading/LoadedSceneScript.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// The scene registered by the constructor has both an index and the name "Main"; the button test
// at the end loads it by that name.
class SceneStart : public GameFixture {
protected:
    SceneStart() {
        // What the loading screen brings in: a bare main scene.
        Engine::SceneManager::RegisterScene(LoadingScreen::MainSceneIndex, "Main", [](Engine::Scene& main) {
            Engine::GameObject& mainCanvas = main.CreateRoot("CanvasMain");
            mainCanvas.tag(LoadingScreen::MainCanvasTag);
            mainCanvas.AddComponent<Engine::Canvas>();
        });
    }

    // Windows start hidden, so one seen active later was opened by the code under test.
    Engine::GameObject& Window(const std::string& name) {
        Engine::GameObject& window = UIElement(name, {0, 0, 100, 100});
        window.SetActive(false);
        return window;
    }

    // The object stays inactive until all three windows are assigned, so the script never becomes
    // active with half its fields set. Any window may be null.
    LoadedSceneScript& Script(Engine::GameObject* avatar, Engine::GameObject* privacy, Engine::GameObject* rate) {
        Engine::GameObject& object = Create("Start");
        object.SetActive(false);
        auto& script = object.AddComponent<LoadedSceneScript>();
        script.WindowAvatar = avatar;
        script.WindowPrivacy = privacy;
        script.WindowRateApp = rate;
        object.SetActive(true);
        return script;
    }

    /// Runs whole frames up to `seconds` after now, calling `watch` after each.
    template <class Watch> void RunFor(double seconds, Watch watch) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 1.3 seconds gives 78 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        // Frames count from 1, which leaves -1 free to mean "not seen yet" in a watcher.
        for (int i = 1; i <= frames; ++i) {
            Frame();
            watch(i);
        }
    }

    // Overwrites all four values the rating check depends on, so nothing carries over from an
    // earlier call. The first opening is stored as text, counted back from the current clock: 4
    // hours is 14400 seconds ago.
    void Launch(int openCount, int level, std::int64_t hoursSinceFirstOpen, bool rated) {
        settings.setValue("open_app_count", Config::Value{openCount});
        settings.setValue("player_lvl", Config::Value{level});
        settings.setValue("rate_app_completed", Config::Value{rated});
        const auto firstOpen = Config::LocalDateTime::FromUnixSeconds(Now() - hoursSinceFirstOpen * 3600);
        settings.setValue("first_open", Config::Value{Config::DateText::GeneralDateTime(firstOpen)});
    }

    Config::Settings& settings = Config::Settings::Instance();
};

TEST_F(SceneStart, TheAvatarWindowFlashesThenTheLoadingScreenIsReleasedAndThePrivacyStepShown) {
    auto& loading = Create("Loading").AddComponent<LoadingScreen>();
    Engine::GameObject& avatar = Window("Avatar");
    Engine::GameObject& privacy = Window("Privacy");
    Script(&avatar, &privacy, nullptr);

    int avatarShownAt = -1;
    int avatarHiddenAt = -1;
    int releasedAt = -1;
    RunFor(1.5, [&](int frame) {
        if (avatarShownAt < 0 && avatar.activeSelf()) avatarShownAt = frame;
        // The window also starts hidden, so hiding counts only once it has been shown; otherwise
        // frame 1 would match.
        if (avatarShownAt > 0 && avatarHiddenAt < 0 && !avatar.activeSelf()) avatarHiddenAt = frame;
        if (releasedAt < 0 && loading.endRequest) releasedAt = frame;
    });
    // One second is 60 frames and the flash lasts about 0.1 second, or 6 more; a frame either way
    // is tolerated.
    EXPECT_NEAR(avatarShownAt, 60, 1);
    EXPECT_NEAR(avatarHiddenAt, 66, 1);
    EXPECT_EQ(releasedAt, avatarHiddenAt);
    EXPECT_TRUE(privacy.activeSelf());
    EXPECT_FALSE(loading.Finished()); // released, but its three seconds have not passed yet
}

TEST_F(SceneStart, WithoutLoadingScreenOrAvatarWindowThePrivacyStepStillComes) {
    Engine::GameObject& privacy = Window("Privacy");
    Script(nullptr, &privacy, nullptr);
    // 70 frames runs just past frame 66, where the avatar step ends.
    Frames(70);
    EXPECT_TRUE(privacy.activeSelf());
}

TEST_F(SceneStart, AWindowDestroyedBeforeItsTurnIsSkipped) {
    auto& loading = Create("Loading").AddComponent<LoadingScreen>();
    Engine::GameObject& privacy = Window("Privacy");
    Script(&Window("Avatar"), &privacy, nullptr);
    // The script already holds this window when it is destroyed. The end request below shows that
    // the sequence still ran on.
    Engine::Destroy(privacy);
    Frames(70);
    EXPECT_TRUE(loading.endRequest);
}

TEST_F(SceneStart, TheRatingIsAskedForOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* what;
        int openCount;
        int level;
        std::int64_t hours;
        bool rated;
        bool asks;
    };
    // The first row passes, and each later row fails a single condition: the launch count, the
    // level, the hours or the rated flag.
    const Case cases[] = {
        {"third launch, level 4, 4 hours in", 3, 4, 4, false, true},
        {"second launch", 2, 4, 4, false, false},
        {"level 3", 3, 3, 4, false, false},
        {"two hours in", 3, 4, 2, false, false},
        {"already rated", 5, 9, 48, true, false},
    };
    LoadedSceneScript script;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch(c.openCount, c.level, c.hours, c.rated);
        EXPECT_EQ(script.ShouldAskForRating(), c.asks);
    }
    // Passing values go back in first, so the unreadable date is the only reason left to refuse.
    Launch(3, 4, 4, false);
    settings.setValue("first_open", Config::Value{std::string("not a date")});
    EXPECT_FALSE(script.ShouldAskForRating());
}

TEST_F(SceneStart, OnTheThirdLaunchTheRateWindowOpensTwoMinutesAfterTheSceneStarts) {
    auto& navigation = Create("Navigation").AddComponent<Helpers::UI::UIManager>();
    Engine::GameObject& rate = Window("RateApp");
    Launch(3, 4, 4, false);
    Script(nullptr, nullptr, &rate);
    // 119 seconds is 7140 frames; the 62 after it reach 7202, two past the 120-second mark.
    Frames(119 * 60);
    EXPECT_EQ(navigation.ScreenCount(), 0u);
    Frames(62);
    EXPECT_EQ(navigation.CurrentScreen(), &rate);
}

TEST_F(SceneStart, OnTheSecondLaunchTheRateWindowNeverOpens) {
    auto& navigation = Create("Navigation").AddComponent<Helpers::UI::UIManager>();
    Engine::GameObject& rate = Window("RateApp");
    Launch(2, 4, 4, false);
    Script(nullptr, nullptr, &rate);
    // Ten seconds beyond the moment the window would open on a third launch.
    Frames(130 * 60);
    EXPECT_EQ(navigation.ScreenCount(), 0u);
    EXPECT_FALSE(rate.activeSelf());
}

TEST_F(SceneStart, FinishedResearchIsCompletedInTheNextFrame) {
    Engine::GameObject& header = Create("Header");
    header.SetActive(false);
    auto& account = header.AddComponent<Player::PlayerAccount>();
    header.SetActive(true);
    // A balance large enough that the price does not stop the upgrade from starting.
    account.Cash(1.0e9f);
    Tokens::TokensManagement& research = Tokens::TokensManagement::Instance();
    research.StartUpgrade("lace_stand");
    Script(nullptr, nullptr, nullptr);
    Frame();
    EXPECT_EQ(research.GetTokenLvl("lace_stand"), 0);

    // Moves the clock one past the full duration for level 1, so a single frame is enough to
    // finish it.
    AdvanceClock(research.GetFullUpdateTime("lace_stand", 1) + 1);
    Frame();
    EXPECT_EQ(research.GetTokenLvl("lace_stand"), 1);
    EXPECT_FALSE(research.IsAnyUpgraded());
}

TEST_F(SceneStart, EndLoadingShowsItsWindowsForAMomentThenReleasesTheLoadingScreen) {
    auto& loading = Create("Loading").AddComponent<LoadingScreen>();
    Engine::GameObject& popup = Window("Popup");
    Engine::GameObject& achievements = Window("Achievements");
    Engine::GameObject& object = Create("End");
    object.SetActive(false);
    auto& end = object.AddComponent<EndLoading>();
    end.Popup = &popup;
    end.Achievment = &achievements;
    object.SetActive(true);

    // Remembers a moment when both windows were visible in the same frame, since they are hidden
    // again by the time the run ends.
    bool bothShown = false;
    RunFor(1.3, [&](int) { bothShown = bothShown || (popup.activeSelf() && achievements.activeSelf()); });
    EXPECT_TRUE(bothShown);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FALSE(achievements.activeSelf());
    EXPECT_TRUE(loading.endRequest);
}

TEST_F(SceneStart, AChangeSceneButtonReplacesTheScenesWithTheNamedOne) {
    Engine::GameObject& button = UIElement("Play", {100, 100, 80, 80});
    button.SetActive(false);
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>();
    button.AddComponent<ChangeScene>().scenename = "Main";
    button.SetActive(true);
    // A frame without a tap shows that activating the button does not change the scene by itself.
    Frame();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Main"), nullptr);
    // The middle of the button: 100 + 80 / 2 on both axes.
    Tap({140, 140});
    Frame();
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Main"), nullptr);
    // A count of one proves the old scene was replaced, not joined by the new one.
    EXPECT_EQ(Engine::SceneManager::sceneCount(), 1u);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
