#include "app/Application.h"

#include <cstdlib>
#include <ostream>
#include <vector>

#include "BuildInfo.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/GameRun.h"
#include "app/QuitSignals.h"
#include "app/ScriptError.h"
#include "app/ScriptParser.h"
#include "backends/sdl/SdlErrorBox.h"
#include "backends/sdl/SvgRasterCache.h"
#include "engine/core/Log.h"
#include "save/LoadGate.h"
#include "platform/Services.h"
#include "platform/storage/IDataDirectory.h"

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

/// A player is at the window and plays until closing it; anything else ends on its own.
bool Interactive(const LaunchOptions& options) {
    return !options.headless && options.script.empty() && !FramesBeforeStop(options);
}

} // namespace

int RunApplication(const LaunchOptions& options, std::ostream& output, std::ostream& errors) {
    // First of all: a SIGTERM in the first milliseconds must still end the game politely.
    QuitSignals::Install();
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
    // Headless runs draw nothing at start, so they have nothing to keep (and tests leave ~/.cache alone).
    if (!options.headless) {
        run.rasterCacheFolder =
            !options.cacheDirectory.empty()
                ? options.cacheDirectory
                : Backends::Sdl::SvgRasterCache::DefaultFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    }
    run.output = &output;
    try {
        GameRun game(std::move(run));
        if (!Save::LoadGate::SavesAllowed() && !Interactive(options)) {
            // With no player to read the message box, the run ends here rather than play a game it cannot save.
            errors << "tapstride: the saved game in " << Platform::Services::Current().DataDirectory().Path().string()
                   << " could not be read (" << Save::LoadGate::Failure() << "); nothing was saved over it\n";
            return ExitCode::Failure;
        }
        return Play(game, options, script, errors);
    } catch (const DataFolderInUse& error) {
        errors << "tapstride: " << error.what() << "\n";
        if (Interactive(options)) Backends::Sdl::ShowErrorBox("Tapstride", error.what());
        return ExitCode::Failure;
    } catch (const std::exception& error) {
        errors << "tapstride: " << error.what() << "\n";
        if (!options.headless) errors << "tapstride: with no display available, --headless runs without a window\n";
        return ExitCode::Failure;
    }
}

} // namespace Quorlan::Tapstride::App
