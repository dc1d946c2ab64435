#pragma once

#include <functional>

namespace Quorlan::Tapstride::App {

/// The game's own code that runs around the first scene, as an engine runs methods marked to run before
/// and after the first scene load. An error escaping a hook is written to the error log and the game goes
/// on (the steps it finished stay done).
struct StartupHooks {
    /// Once per run, after the platform services and before the first scene is loaded: the game brings
    /// its saved state up here, so every component of the first scene finds it ready.
    std::function<void()> beforeFirstSceneLoad;
    /// Once per run, after the first frame, by which the first scene has loaded.
    std::function<void()> afterFirstSceneLoad;
};

/// The game's start-up hooks.
[[nodiscard]] StartupHooks GameStartupHooks();

} // namespace Quorlan::Tapstride::App
