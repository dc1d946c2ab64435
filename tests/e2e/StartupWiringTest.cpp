#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "save/SaveGuard.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

namespace fs = std::filesystem;

/// The executable's own run of the game, on fake services in a folder of the test's, with a first scene that
/// holds only a save guard.
class StartupWiringTest : public ::testing::Test {
protected:
    /// One launch of the game that plays the script.
    void Run(std::string_view script) {
        App::GameRunOptions options;
        options.scripted = true;
        options.services = App::GameRunOptions::PlatformServices::Fake;
        options.dataDirectory = folder.path();
        options.output = &output;
        options.loadFirstScene = [] {
            Engine::SceneManager::CreateScene("Main").CreateRoot("SaveGuard").AddComponent<Save::SaveGuard>();
        };
        App::GameRun game(std::move(options));
        game.driver().Run(App::ScriptParser::Parse(script, "launch"), "launch");
    }

    // A whole run of the game logs as it goes; the tests judge what it did, not what it said.
    QuietLog quiet;
    TemporaryFolder folder{"tapstride-e2e"};
    std::ostringstream output;
};

TEST_F(StartupWiringTest, TheAppRunsTheStartUpHookBeforeTheFirstSceneOfEveryLaunch) {
    Run("expect convar open_app_count 1\nexpect convar dollars_per_second 1\nfocus lost\n");
    EXPECT_TRUE(fs::exists(folder / "data.sqlite"));
    Run("expect convar open_app_count 2\n");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
