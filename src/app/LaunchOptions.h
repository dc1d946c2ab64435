#pragma once

#include <filesystem>
#include <optional>

#include "backends/sdl/RendererChoice.h"

namespace Quorlan::Tapstride::App {

/// What the command line asked for.
struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    /// No window and no sound; frames advance by a fixed time, so runs repeat exactly.
    bool headless = false;
    /// Empty: the desktop default ($XDG_DATA_HOME/tapstride).
    std::filesystem::path dataDirectory;
    /// Empty: the desktop default ($XDG_CACHE_HOME/tapstride). Only a window keeps pictures there.
    std::filesystem::path cacheDirectory;
    /// Empty: the game is played by hand.
    std::filesystem::path script;
    /// Empty: no screenshot at the end.
    std::filesystem::path screenshot;
    /// Frames to run before stopping when there is no script. With a screenshot and no count, a short
    /// default settles the first screen; with neither, the game runs until it is closed.
    std::optional<int> frames;
    /// Empty: $TAPSTRIDE_RENDERER, else chosen by the machine.
    std::optional<Backends::Sdl::RendererChoice> renderer;
};

} // namespace Quorlan::Tapstride::App
