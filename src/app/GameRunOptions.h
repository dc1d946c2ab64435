#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

#include "app/StartupHooks.h"
#include "backends/sdl/RendererChoice.h"

namespace Quorlan::Tapstride::App {

class IConVarInspector;

/// How a GameRun is set up.
struct GameRunOptions {
    enum class PlatformServices {
        /// The desktop's: files in the data directory, the real network, the system clock.
        Desktop,
        /// Test fakes: nothing leaves the data directory (end-to-end tests).
        Fake,
    };

    /// No window and no sound; every frame stands for frameSeconds.
    bool headless = true;
    /// Driven by a script: only the script's input reaches the game, every frame stands for frameSeconds
    /// even in a window, and the clock is a fake one starting at the real time, which the script moves.
    bool scripted = false;
    PlatformServices services = PlatformServices::Desktop;
    /// Empty: the desktop default. The log (tapstride.log) is written here too.
    std::filesystem::path dataDirectory;
    /// Where sprites, content and fonts are read from, for the resources and the backend alike. Empty:
    /// the engine finds the game's assets folder itself.
    std::filesystem::path assetsFolder;
    /// Where a window keeps its large SVG rasters between runs (read back at the next start instead of
    /// rasterised again). Empty: none kept. Headless runs draw nothing at start and keep none.
    std::filesystem::path rasterCacheFolder;
    double frameSeconds = 1.0 / 60.0;
    /// The window's renderer; empty: $TAPSTRIDE_RENDERER, else chosen by the machine.
    std::optional<Backends::Sdl::RendererChoice> renderer;
    StartupHooks hooks = GameStartupHooks();
    /// Makes the first scene once the loop exists. Empty: the game's registered scenes, build index 0
    /// first, or the empty canvas while none is registered.
    std::function<void()> loadFirstScene;
    /// Reads console variables for scripts. Null: the game's settings registry.
    const IConVarInspector* conVars = nullptr;
    /// Where scripts' dumps go. Null: standard output.
    std::ostream* output = nullptr;
};

} // namespace Quorlan::Tapstride::App
