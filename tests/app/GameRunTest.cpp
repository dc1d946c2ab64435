/*
 * Runs games on fake platform services and watches their start, their log file and their reaction
 * to an interrupt. Constructing a GameRun already loads the first scene; RunFrame then advances it
 * and returns false once the game has stopped. The hook test fills in GameRunOptions itself, while
 * the others let HeadlessGame do so.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "ButtonScene.h"
#include "app/QuitSignals.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/LogCapture.h"
#include "support/app/HeadlessGame.h"

namespace Quorlan::Tapstride::App::Testing {
namespace {

TEST(GameRun, HooksRunAroundTheFirstSceneAndTheirErrorsAreLoggedNotFatal) {
    Tapstride::Testing::TemporaryFolder data;
    std::vector<std::string> order;
    GameRunOptions options;
    options.services = GameRunOptions::PlatformServices::Fake;
    options.dataDirectory = data.path();
    options.hooks.beforeFirstSceneLoad = [&] {
        // The name is recorded before the throw, so the order list proves that the hook ran and
        // that the scene was still loaded afterwards.
        order.push_back("before");
        throw std::runtime_error("settings table unreadable");
    };
    options.hooks.afterFirstSceneLoad = [&] { order.push_back("after"); };
    options.loadFirstScene = [&] {
        order.push_back("scene");
        Engine::SceneManager::CreateScene("Empty");
    };
    // The capture must begin before the game is constructed, since the hook fails inside the
    // constructor.
    Tapstride::Testing::LogCapture log;
    GameRun game(std::move(options));
    EXPECT_EQ(order, (std::vector<std::string>{"before", "scene"}));
    EXPECT_TRUE(log.Contains("settings table unreadable"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    ASSERT_TRUE(game.RunFrame());
    ASSERT_TRUE(game.RunFrame());
    // After two frames the last hook appears once, so it is not repeated per frame.
    EXPECT_EQ(order, (std::vector<std::string>{"before", "scene", "after"}));
}

TEST(GameRun, WritesTheLogInTheDataDirectoryWhileItRuns) {
    HeadlessGame game([] { Engine::SceneManager::CreateScene("Empty"); });
    Engine::Log::Info("a line for the file");
    // The game is still alive here, so the line must reach the file without waiting for shutdown.
    std::ifstream file(game.folder() / "tapstride.log");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("a line for the file"), std::string::npos);
}

TEST(GameRun, AnInterruptTellsTheGameItIsGoingAwayThenStops) {
    ButtonSceneLog log;
    HeadlessGame game([&] { BuildButtonScene(log); });
    // Without a handler in place, SIGINT would end the test process.
    QuitSignals::Install();
    std::raise(SIGINT);
    EXPECT_FALSE(game.run().RunFrame());
    QuitSignals::Clear();
    // Focus loss and pause are what make the game save before the process ends.
    EXPECT_EQ(log.appEvents, (std::vector<std::string>{"focus false", "pause true"}));
    EXPECT_FALSE(game.run().RunFrame());
    // The label holds "Hello", so this expectation would fail if a stopped run still checked it.
    game.Run("frames 5\nexpect text Canvas/Label \"not checked once stopped\"");
    EXPECT_TRUE(game.run().driver().stopped());
}

} // namespace
} // namespace Quorlan::Tapstride::App::Testing
