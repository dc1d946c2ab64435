#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/GameRun.h"
#include "app/ScriptParser.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "save/SaveGuard.h"

namespace Quorlan::Tapstride::Testing {
namespace {

namespace fs = std::filesystem;

/// The executable's own run of the game, on fake services in a folder of the test's, with a first scene that
/// holds only a save guard.
class StartupWiringTest : public ::testing::Test {
protected:
    StartupWiringTest() {
        std::string pattern = (fs::temp_directory_path() / "tapstride-e2e-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
        Engine::Log::SetStandardErrorEnabled(false);
    }
    ~StartupWiringTest() override {
        Engine::Log::SetStandardErrorEnabled(true);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// One launch of the game that plays the script.
    void Run(std::string_view script) {
        App::GameRunOptions options;
        options.scripted = true;
        options.services = App::GameRunOptions::PlatformServices::Fake;
        options.dataDirectory = folder;
        options.output = &output;
        options.loadFirstScene = [] {
            Engine::SceneManager::CreateScene("Main").CreateRoot("SaveGuard").AddComponent<Save::SaveGuard>();
        };
        App::GameRun game(std::move(options));
        game.driver().Run(App::ScriptParser::Parse(script, "launch"), "launch");
    }

    fs::path folder;
    std::ostringstream output;
};

TEST_F(StartupWiringTest, TheAppRunsTheStartUpHookBeforeTheFirstSceneOfEveryLaunch) {
    Run("expect convar open_app_count 1\nexpect convar dollars_per_second 1\nfocus lost\n");
    EXPECT_TRUE(fs::exists(folder / "data.sqlite"));
    Run("expect convar open_app_count 2\n");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
