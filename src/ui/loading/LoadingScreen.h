#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {
class Canvas;
}

/// The loading scene's component: it loads the main scene beside its own scene in the background, keeps the
/// loading picture up for at least MinimumMilliseconds from the start of that load and until the main scene
/// asks it to finish (End), then shows the main scene's canvas and unloads the loading scene.
///
/// The main scene's canvas is held disabled meanwhile, so its interface is prepared out of sight. Main thread
/// only.
class LoadingScreen final : public Quorlan::Tapstride::Engine::ComponentOf<LoadingScreen> {
public:
    static constexpr int LoadingSceneIndex = 0;
    static constexpr int MainSceneIndex = 1;
    /// The loading picture stays at least this long after the load began.
    static constexpr std::int64_t MinimumMilliseconds = 3000;
    /// The tag of the main scene's interface canvas.
    static constexpr const char* MainCanvasTag = "CanvasMain";

    /// Set by End(); only looked at once the minimum time has passed.
    bool endRequest = false;
    /// The main scene's canvas, once that scene has loaded (null before, or when it has none).
    Quorlan::Tapstride::Engine::Canvas* canvas = nullptr;

    /// Asks the loading screen to finish as soon as the minimum time allows.
    void End() { endRequest = true; }

    /// True once the main canvas is shown and the loading scene is on its way out.
    [[nodiscard]] bool Finished() const { return finished; }

protected:
    void Start() override;

private:
    Quorlan::Tapstride::Engine::Routine LoadMainScene();

    bool finished = false;
};
