#pragma once

#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Engine {

class Scene;
class SceneManager;

/// A scene load or unload in progress, advanced by the loop once per frame. The SceneManager and the
/// caller share it (std::shared_ptr), so it stays readable after the work is done.
///
/// A load builds its scene step by step, one step per frame, with progress rising to 0.9; there it waits
/// while allowSceneActivation() is false. Once allowed, the next frame activates the scene (Awake and
/// OnEnable of its objects), progress becomes 1, isDone() true and `completed` fires.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const { return progressValue; }
    [[nodiscard]] bool isDone() const { return done; }
    [[nodiscard]] bool allowSceneActivation() const { return allowActivation; }
    void allowSceneActivation(bool value) { allowActivation = value; }
    /// The scene loaded or unloaded; null once an unloaded scene is gone, or when a load failed.
    [[nodiscard]] Scene* scene() const { return target; }
    /// True when a build step threw: the error was logged, the half-built scene discarded, and the
    /// operation is done without a scene.
    [[nodiscard]] bool failed() const { return failedValue; }

    /// Raised once, when isDone() becomes true. Listener errors are logged.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progressValue = 0;
    bool done = false;
    bool allowActivation = true;
    bool failedValue = false;
    Scene* target = nullptr;
};

} // namespace Quorlan::Tapstride::Engine
