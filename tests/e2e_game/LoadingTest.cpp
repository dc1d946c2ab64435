#include <gtest/gtest.h>

#include "GameSession.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "ui/loading/LoadingScreen.h"

namespace Quorlan::Tapstride::Testing {
namespace {

constexpr int FramesPerSecond = 60;
/// The loading screen starts the load in the game's second frame (it waits one frame first).
constexpr int LoadStartFrame = 2;

bool EndRequested() {
    const auto* loading = Engine::GameObject::FindObjectOfType<LoadingScreen>();
    return loading != nullptr && loading->endRequest;
}

/// Frames until the interface shows, checking on the way that the loading picture covers everything.
struct StartRecord {
    int mainSceneLoadedAt = -1;
    int endRequestedAt = -1;
    int interfaceShownAt = -1;
    bool loadingUpUntilShown = true;
};

StartRecord WatchStart(GameSession& game, int frameLimit) {
    StartRecord record;
    for (int frame = 1; frame <= frameLimit && record.interfaceShownAt < 0; ++frame) {
        game.Frames(1);
        if (record.mainSceneLoadedAt < 0 && GameSession::Find("CanvasMain") != nullptr)
            record.mainSceneLoadedAt = frame;
        // A request answered within its own frame takes the loading screen with it before the test can look.
        const bool answered = record.mainSceneLoadedAt > 0 && !GameSession::LoadingSceneLoaded();
        if (record.endRequestedAt < 0 && (EndRequested() || answered)) record.endRequestedAt = frame;
        if (GameSession::MainInterfaceShown()) {
            record.interfaceShownAt = frame;
        } else if (!GameSession::LoadingSceneLoaded()) {
            record.loadingUpUntilShown = false;
        }
    }
    return record;
}

TEST(LoadingAndStart, TheLoadingPictureStaysThreeSecondsFromTheStartOfAQuickLoad) {
    GameSession game;
    StartRecord start = WatchStart(game, 10 * FramesPerSecond);

    // The main scene is built in a few frames and asks for the end after about a second...
    ASSERT_GT(start.mainSceneLoadedAt, 0);
    EXPECT_LT(start.mainSceneLoadedAt, LoadStartFrame + FramesPerSecond / 2);
    ASSERT_GT(start.endRequestedAt, 0);
    EXPECT_LT(start.endRequestedAt, LoadStartFrame + 2 * FramesPerSecond);
    // ...yet its interface stays out of sight behind the picture until three seconds after the load began.
    EXPECT_TRUE(start.loadingUpUntilShown);
    EXPECT_GE(start.interfaceShownAt, LoadStartFrame + 3 * FramesPerSecond);
    EXPECT_LE(start.interfaceShownAt, LoadStartFrame + 3 * FramesPerSecond + 2);

    // Shown at the end of that frame, with the loading scene on its way out; gone by the next.
    game.Frames(1);
    EXPECT_FALSE(GameSession::LoadingSceneLoaded());
    EXPECT_TRUE(GameSession::MainInterfaceShown());
}

TEST(LoadingAndStart, AFrameThatStalledPastTheMinimumShowsTheInterfaceRightAfterIt) {
    GameSession game;
    game.Frames(LoadStartFrame + 1);
    // One frame stalls for five seconds while the scene is still being built. The loop plays a stall as
    // the short frames it stood for, so the build, the main scene's request and the 3-second minimum all
    // pass inside it: nothing may be added after it.
    auto& backend = dynamic_cast<Backends::Headless::HeadlessBackend&>(game.run().backend());
    backend.frameSeconds(5);
    game.Frames(1);
    backend.frameSeconds(Backends::Headless::HeadlessBackend::DefaultFrameSeconds);
    StartRecord start = WatchStart(game, 10 * FramesPerSecond);

    ASSERT_GT(start.endRequestedAt, 0);
    ASSERT_GT(start.interfaceShownAt, 0);
    EXPECT_LE(start.interfaceShownAt - start.endRequestedAt, 1);
    EXPECT_LE(start.interfaceShownAt, 2);
    EXPECT_TRUE(start.loadingUpUntilShown);
}

TEST(LoadingAndStart, AClockSetBackOrForwardDuringTheLoadDoesNotMoveTheMinimum) {
    for (const char* jump : {"clock advance -600", "clock advance 600"}) {
        GameSession game;
        game.Frames(LoadStartFrame + 1);
        game.Run(jump);
        StartRecord start = WatchStart(game, 10 * FramesPerSecond);
        const int shownAt = LoadStartFrame + 1 + start.interfaceShownAt;
        EXPECT_GE(shownAt, LoadStartFrame + 3 * FramesPerSecond) << jump;
        EXPECT_LE(shownAt, LoadStartFrame + 3 * FramesPerSecond + 2) << jump;
        EXPECT_TRUE(start.loadingUpUntilShown) << jump;
    }
}

TEST(LoadingAndStart, TheStartUpHookHasCountedTheLaunchBeforeTheScenes) {
    GameSession game;
    game.Run("seconds 4\n"
             "expect convar open_app_count 1\n"
             "expect exists LoadingCanvas false\n"
             "expect active CanvasMain/Sneaker true\n");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing

#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "save/SaveGuard.h"
#include "ui/helpers/ErrorCanvas.h"
#include "ui/helpers/MessageBoxTemplate.h"

namespace Quorlan::Tapstride::Testing {
namespace {

TEST(LoadingAndStart, ASaveThatCannotBeReadIsToldOnTheMainScreenNamingTheFolder) {
    LogCapture log;
    GameSession game(App::GameRunOptions::PlatformServices::Fake, [](const std::filesystem::path& folder) {
        std::filesystem::create_directory(folder / "data.sqlite"); // what no database can be opened from
    });
    game.Run("seconds 5\nexpect active CanvasMain/Sneaker true\n");

    // The error canvas also carries the tap effect; the box is the last thing put on it.
    Engine::GameObject& canvas = Helpers::UI::ErrorCanvas::Find();
    ASSERT_GT(canvas.childCount(), 0u);
    Engine::GameObject& box = canvas.GetChild(canvas.childCount() - 1);
    ASSERT_EQ(box.name(), "MessageBox");
    const std::string told = Helpers::UI::MessageBoxTemplate::TextOf(box).text();
    EXPECT_NE(told.find(game.folder().string()), std::string::npos) << told;
    EXPECT_NE(told.find("will not save over it"), std::string::npos) << told;
    // Said once each (the load, the research check), not again at every frame.
    EXPECT_LT(log.Count(Engine::LogLevel::Error), 10u);
    EXPECT_FALSE(Save::SaveGuard::Instance()->SaveGame());
    EXPECT_TRUE(std::filesystem::is_directory(game.folder() / "data.sqlite"));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
