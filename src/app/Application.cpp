#include "app/Application.h"

#include <ostream>
#include <vector>

#include "BuildInfo.h"
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/QuitSignals.h"
#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::App {
namespace {

/// A screenshot of the state a failed script left, for finding out why; its own failure is only logged.
void TrySaveScreenshot(GameRun& game, const LaunchOptions& options) {
    if (options.screenshot.empty()) return;
    try {
        game.driver().SaveScreenshot(options.screenshot);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("could not save the screenshot: ") + error.what());
    }
}

int Play(GameRun& game, const LaunchOptions& options, const std::vector<ScriptCommand>& script, std::ostream& errors) {
    try {
        if (!options.script.empty()) {
            game.driver().Run(script, options.script.string());
        } else if (auto frames = FramesBeforeStop(options)) {
            game.driver().RunFrames(*frames);
        } else {
            while (game.RunFrame()) {
            }
        }
    } catch (const ScriptError& error) {
        errors << error.what() << "\n";
        TrySaveScreenshot(game, options);
        return ExitCode::Failure;
    }
    if (!options.screenshot.empty()) game.driver().SaveScreenshot(options.screenshot);
    return ExitCode::Success;
}

} // namespace

int RunApplication(const LaunchOptions& options, std::ostream& output, std::ostream& errors) {
    if (options.showHelp) {
        output << UsageText("tapstride");
        return ExitCode::Success;
    }
    if (options.showVersion) {
        output << "tapstride " << TAPSTRIDE_VERSION << "\n";
        return ExitCode::Success;
    }

    std::vector<ScriptCommand> script;
    try {
        // All of it before anything starts: a typo on the last line must not cost a whole run.
        if (!options.script.empty()) script = ScriptParser::ParseFile(options.script);
    } catch (const ScriptError& error) {
        errors << error.what() << "\n";
        return ExitCode::Failure;
    }

    GameRunOptions run;
    run.headless = options.headless;
    run.renderer = options.renderer;
    run.scripted = !options.script.empty();
    run.dataDirectory = options.dataDirectory;
    run.output = &output;
    QuitSignals::Install();
    try {
        GameRun game(std::move(run));
        return Play(game, options, script, errors);
    } catch (const std::exception& error) {
        errors << "tapstride: " << error.what() << "\n";
        if (!options.headless) errors << "tapstride: with no display available, --headless runs without a window\n";
        return ExitCode::Failure;
    }
}

} // namespace Quorlan::Tapstride::App
