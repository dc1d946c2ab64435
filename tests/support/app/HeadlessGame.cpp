/*
 * Builds one scripted GameRun over this object's own temporary folder and text stream, then parses
 * script text and hands it to the run's driver.
 */
#include "support/app/HeadlessGame.h"

namespace Quorlan::Tapstride::App::Testing {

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
    // The run keeps writing through this pointer; `dumps` is declared before `game`, so it is
    // destroyed after it.
    options.output = &dumps;
    options.assetsFolder = assetsFolder;
    game = std::make_unique<GameRun>(std::move(options));
}

void HeadlessGame::Run(std::string_view script) {
    game->driver().Run(ScriptParser::Parse(script, "test"), "test");
}

} // namespace Quorlan::Tapstride::App::Testing
