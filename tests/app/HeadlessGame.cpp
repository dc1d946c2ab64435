/*
 * Gives tests a private folder and a game that runs inside it on fake services. The HeadlessGame
 * constructor fills in the options and starts the GameRun; Run then feeds script text to that
 * game's driver.
 */
#include "HeadlessGame.h"

#include <random>
#include <stdexcept>

namespace Quorlan::Tapstride::App::Testing {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::filesystem::path candidate = base / ("tapstride-app-" + std::to_string(random()));
        // create_directory returns false when the name is already taken, which leads to another
        // random name, up to 16 tries.
        if (std::filesystem::create_directory(candidate)) {
            folder = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    std::filesystem::remove_all(folder, ignored);
}

HeadlessGame::HeadlessGame(std::function<void()> buildScene, const IConVarInspector* conVars,
                           const std::filesystem::path& assetsFolder, bool windowed) {
    GameRunOptions options;
    options.headless = !windowed;
    options.scripted = true;
    options.services = GameRunOptions::PlatformServices::Fake;
    options.dataDirectory = data.path();
    options.hooks = {};
    options.loadFirstScene = std::move(buildScene);
    options.conVars = conVars;
    // The run keeps a pointer, so `dumps` must outlive it.
    options.output = &dumps;
    options.assetsFolder = assetsFolder;
    game = std::make_unique<GameRun>(std::move(options));
}

void HeadlessGame::Run(std::string_view script) {
    // The whole script is parsed first, so a malformed line throws before any command has run.
    game->driver().Run(ScriptParser::Parse(script, "test"), "test");
}

} // namespace Quorlan::Tapstride::App::Testing
