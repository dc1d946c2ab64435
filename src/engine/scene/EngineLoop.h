#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/backend/BackendEvents.h"
#include "engine/backend/DrawList.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/RenderContext.h"

namespace Quorlan::Tapstride::Engine {

class Component;
class GameObject;
class IEngineSystem;
class IInputSource;
class IRenderer;
class ITextRasterizer;
class RoutineScheduler;
class SceneManager;

/// The frame. One loop exists at a time; it owns the engine's context (see EngineContext.h), the scenes,
/// the routine scheduler and the deferred destroys. Devices are borrowed, never owned.
///
/// RunFrame order:
///  1. Time advances; input is polled and Input rebuilt; app events go to every active component
///     (OnApplicationFocus / OnApplicationPause / OnApplicationQuit).
///  2. Scene loads advance (builders run, activations happen).
///  3. Fixed steps from an accumulator of scaled time, fixedDeltaTime each, at most
///     maxFixedStepsPerFrame (the rest is dropped, so a slow frame cannot spiral): systems' FixedStep,
///     then Start where due and FixedUpdate.
///  4. Systems' BeforeUpdate; Start where due; Update.
///  5. Routines due this frame.
///  6. Systems' Layout.
///  7. Render into the DrawList: systems' BeginRender, components' Render in tree order, EndRender;
///     then the renderer draws it (it presents only a list that changed). Skipped while the app is hidden.
///  8. End-of-frame routines; systems' EndOfFrame.
///  9. Deferred destroys, then scene unloads.
class EngineLoop {
public:
    EngineLoop();
    ~EngineLoop();
    EngineLoop(const EngineLoop&) = delete;
    EngineLoop& operator=(const EngineLoop&) = delete;

    /// The running loop, or null.
    [[nodiscard]] static EngineLoop* Current();
    /// The running loop; throws std::logic_error when there is none.
    [[nodiscard]] static EngineLoop& Get();

    void inputSource(IInputSource* source) { input = source; }
    [[nodiscard]] IInputSource* inputSource() const { return input; }
    void renderer(IRenderer* device) { rendererDevice = device; }
    [[nodiscard]] IRenderer* renderer() const { return rendererDevice; }
    void textRasterizer(const ITextRasterizer* rasterizer);
    [[nodiscard]] const ITextRasterizer* textRasterizer() const { return text; }

    /// Registers a system (not owned). Lower order runs first; equal orders run in registration order.
    /// A system added from inside a hook joins from the next hook on.
    void AddSystem(IEngineSystem& system, int order = 0);
    /// Safe from inside a system's hook.
    void RemoveSystem(IEngineSystem& system);

    /// Runs one frame that took `unscaledSeconds` of real time (negative is taken as 0).
    void RunFrame(double unscaledSeconds);
    /// Runs `unscaledSeconds` as frames of at most Time::maximumDeltaTime each, so a loop that ticks
    /// slowly on purpose (its window hidden) keeps game time as a fast one does, where one long frame
    /// would be capped. Capping real stalls is the backend's business.
    void RunElapsed(double unscaledSeconds);

    /// Whether a scene load is under way (its builder has steps to run, or it waits to be activated).
    [[nodiscard]] bool loadingScenes() const;
    /// Between Paused and Resumed: frames update but run no render pass.
    [[nodiscard]] bool hidden() const { return hiddenApp; }

    [[nodiscard]] int maxFixedStepsPerFrame() const { return maxFixedSteps; }
    void maxFixedStepsPerFrame(int steps) { maxFixedSteps = steps < 1 ? 1 : steps; }

    /// The backend events this frame was fed (Input holds the state derived from them).
    [[nodiscard]] const BackendEvents& frameEvents() const { return events; }
    /// The DrawList built by the last frame.
    [[nodiscard]] const DrawList& drawList() const { return frameDrawList; }
    /// Set when the backend asked to quit (after OnApplicationQuit was delivered).
    [[nodiscard]] bool quitRequested() const { return quit; }
    /// Delivers an app event to every active component now (backends that learn of them outside the pump).
    void DeliverAppEvent(AppEvent event);

    [[nodiscard]] RoutineScheduler& routines() { return *scheduler; }

    /// Deletes what Destroy marked, as the end of a frame does (for code driving the tree between frames).
    void ProcessDeferredDestroys();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ComponentLifecycle;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    struct SystemEntry {
        IEngineSystem* system;
        int order;
    };
    enum class Walk { FixedUpdate, Update };

    void CollectActiveComponents();
    void RunStarts();
    void RunComponents(Walk walk);
    void RunFixedSteps();
    void RenderFrame();
    /// `disabledCanvasToo`: walks `object` even when a disabled canvas sits on it (not below it).
    void RenderObject(GameObject& object, RenderContext& frameContext, bool disabledCanvasToo);
    /// Root canvases kept disabled but asked to be prepared: drawn into a list the renderer only makes ready.
    void PrepareHiddenCanvases();
    /// Calls `hook` on every registered system in order; additions and removals made meanwhile are
    /// applied after the pass.
    template <class Hook> void CallSystems(Hook&& hook);
    void ApplySystemChanges();
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    /// Removes queued entries inside the subtree about to be deleted, so none is left dangling.
    void ForgetQueuedUnder(const GameObject& root);
    void ForgetQueued(const Component& component);

    // First, so it goes last: the scenes are unloaded while everything they use is still there.
    EngineContext context;
    IInputSource* input = nullptr;
    IRenderer* rendererDevice = nullptr;
    const ITextRasterizer* text = nullptr;
    std::vector<SystemEntry> systems;
    std::vector<SystemEntry> systemsToAdd;
    int systemPasses = 0;
    bool systemsRemoved = false;
    std::unique_ptr<RoutineScheduler> scheduler;
    std::unique_ptr<SceneManager> sceneManager;
    BackendEvents events;
    std::vector<Component*> walkBuffer;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    DrawList frameDrawList;
    RenderContext renderContext{frameDrawList, nullptr};
    DrawList prepareDrawList;
    RenderContext prepareContext{prepareDrawList, nullptr};
    double fixedAccumulator = 0;
    double fixedTime = 0;
    int maxFixedSteps = 8;
    bool quit = false;
    bool hiddenApp = false;
};

} // namespace Quorlan::Tapstride::Engine
