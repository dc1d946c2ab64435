/*
 * Drives a frame from input to deferred destruction and keeps the lists that let callbacks change
 * the engine while it is being walked. RunFrame sets the order; each walk over components first
 * collects them from the scenes and checks each again just before calling it, since earlier
 * callbacks may have changed it. System changes made during a pass wait until the outermost pass
 * ends. Destroys are queued with a mark and carried out at the end of the frame, so pointers
 * collected earlier in it stay usable. Lifecycle callbacks go through ComponentLifecycle, which
 * logs their failures.
 */
#include "engine/scene/EngineLoop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/backend/IInputSource.h"
#include "engine/backend/IRenderer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/IEngineSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace Quorlan::Tapstride::Engine {

namespace {
EngineLoop* current = nullptr;

} // namespace

// The context becomes current before Time and Input are reset, so that state kept in a context is
// reset in this one. `current` is set last and so never points at a loop whose construction
// failed.
EngineLoop::EngineLoop() {
    if (current) throw std::logic_error("an EngineLoop is already running");
    context.MakeCurrent();
    Time::Reset();
    Input::Reset();
    scheduler = std::make_unique<RoutineScheduler>();
    sceneManager = std::unique_ptr<SceneManager>(new SceneManager());
    current = this;
}

// Scenes are unloaded while `current` is still set, so callbacks run by the unloading can reach
// the loop. The queues are emptied next, as their pointers may refer to objects that are now gone.
EngineLoop::~EngineLoop() {
    try {
        sceneManager->UnloadEverything();
    } catch (const std::exception& error) {
        Log::Error(std::string("shutting the scenes down failed: ") + error.what());
    }
    destroyObjects.clear();
    destroyComponents.clear();
    sceneManager.reset();
    scheduler.reset();
    current = nullptr;
}

EngineLoop* EngineLoop::Current() {
    return current;
}

EngineLoop& EngineLoop::Get() {
    if (!current) throw std::logic_error("no EngineLoop is running");
    return *current;
}

void EngineLoop::textRasterizer(const ITextRasterizer* rasterizer) {
    text = rasterizer;
    renderContext.textRasterizer(rasterizer);
    prepareContext.textRasterizer(rasterizer);
}

void EngineLoop::AddSystem(IEngineSystem& system, int order) {
    if (systemPasses > 0) {
        systemsToAdd.push_back({&system, order});
        return;
    }
    // Inserting before the first higher order keeps equal orders in registration order: with
    // orders 0, 0, 5, another 0 goes to index 2.
    auto at = std::find_if(systems.begin(), systems.end(), [&](const SystemEntry& e) { return e.order > order; });
    systems.insert(at, {&system, order});
}

void EngineLoop::RemoveSystem(IEngineSystem& system) {
    // Cleared, not erased: a hook may remove a system while the list is being walked.
    for (auto& entry : systems)
        if (entry.system == &system) entry.system = nullptr;
    // A system added and removed within the same pass never joins.
    std::erase_if(systemsToAdd, [&](const SystemEntry& e) { return e.system == &system; });
    systemsRemoved = true;
    if (systemPasses == 0) ApplySystemChanges();
}

// Runs only when no pass is under way; otherwise AddSystem would put the entries straight back
// into the waiting list.
void EngineLoop::ApplySystemChanges() {
    if (systemsRemoved) std::erase_if(systems, [](const SystemEntry& e) { return e.system == nullptr; });
    systemsRemoved = false;
    std::vector<SystemEntry> added;
    added.swap(systemsToAdd);
    for (const auto& entry : added)
        AddSystem(*entry.system, entry.order);
}

// systemPasses counts nested passes, so a hook that starts another pass does not get the list
// reordered under it. The list keeps its length throughout, which keeps the index valid; entries
// cleared by RemoveSystem are skipped.
template <class Hook> void EngineLoop::CallSystems(Hook&& hook) {
    ++systemPasses;
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (IEngineSystem* system = systems[i].system) hook(*system);
    if (--systemPasses == 0 && (systemsRemoved || !systemsToAdd.empty())) ApplySystemChanges();
}

void EngineLoop::CollectActiveComponents() {
    // Clearing keeps the capacity, so later walks rarely allocate.
    walkBuffer.clear();
    for (std::size_t s = 0; s < sceneManager->scenes.size(); ++s) {
        Scene& scene = *sceneManager->scenes[s];
        for (const auto& root : scene.roots)
            ComponentLifecycle::CollectActive(*root, walkBuffer);
    }
}

// Components that become active during the walk are not in the buffer and wait for the next one.
// The same goes for a listed component enabled after the Start loop has passed it: it has not
// started, so ReadyToRun turns it away.
void EngineLoop::RunComponents(Walk walk) {
    CollectActiveComponents();
    // Every due Start runs before any Update of the walk. The buffer is not touched by the callbacks:
    // nothing they do can collect again until this walk is over.
    for (std::size_t i = 0; i < walkBuffer.size(); ++i)
        if (ComponentLifecycle::NeedsStart(*walkBuffer[i])) ComponentLifecycle::Start(*walkBuffer[i]);
    for (std::size_t i = 0; i < walkBuffer.size(); ++i) {
        Component& component = *walkBuffer[i];
        if (!ComponentLifecycle::ReadyToRun(component)) continue;
        if (walk == Walk::Update)
            ComponentLifecycle::Update(component);
        else
            ComponentLifecycle::FixedUpdate(component);
    }
}

void EngineLoop::RunFixedSteps() {
    const double step = Time::fixedDeltaTime();
    fixedAccumulator += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator >= step && steps < maxFixedSteps) {
        fixedAccumulator -= step;
        ++steps;
        fixedTime += step;
        Time::EnterFixedStep(fixedTime);
        CallSystems([](IEngineSystem& system) { system.FixedStep(); });
        RunComponents(Walk::FixedUpdate);
        Time::LeaveFixedStep();
    }
    // Too far behind: drop the backlog rather than spiral into ever longer frames.
    if (fixedAccumulator >= step) {
        // fixedTime moves past the dropped steps so that it keeps up with the time fed in. With a
        // step of 0.02, a limit of 8 and 0.25 accumulated, eight steps leave 0.09; fixedTime then
        // jumps by 0.08 and 0.01 remains.
        fixedTime += fixedAccumulator - std::fmod(fixedAccumulator, step);
        fixedAccumulator = std::fmod(fixedAccumulator, step);
    }
}

void EngineLoop::RenderObject(GameObject& object, RenderContext& frameContext, bool disabledCanvasToo) {
    if (!object.hierarchyActive || (!disabledCanvasToo && Canvas::IsDisabledOn(object))) return;
    // By index: a Render that adds components or children must not invalidate the walk.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.isActiveAndEnabled())
            ComponentLifecycle::Guarded(component, "Render", [&] { component.Render(frameContext); });
    }
    // Passes false, so a disabled canvas further down still hides its own subtree even when the
    // top one was let through.
    for (std::size_t i = 0; i < object.children.size(); ++i)
        RenderObject(*object.children[i], frameContext, false);
    // Goes backwards, so what the components begin in Render is closed in reverse order around the
    // children. The test comes before the decrement takes effect, so the unsigned index ends at 0
    // without wrapping into the loop.
    for (std::size_t i = object.components.size(); i-- > 0;) {
        Component& component = *object.components[i];
        if (component.isActiveAndEnabled())
            ComponentLifecycle::Guarded(component, "RenderAfterChildren",
                                        [&] { component.RenderAfterChildren(frameContext); });
    }
}

// The list is built even without a renderer, so drawList() still shows the frame.
void EngineLoop::RenderFrame() {
    renderContext.Reset();
    CallSystems([this](IEngineSystem& system) { system.BeginRender(renderContext); });
    for (std::size_t s = 0; s < sceneManager->scenes.size(); ++s) {
        Scene& scene = *sceneManager->scenes[s];
        for (std::size_t r = 0; r < scene.roots.size(); ++r)
            RenderObject(*scene.roots[r], renderContext, false);
    }
    CallSystems([this](IEngineSystem& system) { system.EndRender(renderContext); });
    if (rendererDevice) rendererDevice->Render(frameDrawList);
    PrepareHiddenCanvases();
}

// Only canvases directly on root objects are considered. They go into a separate list and context,
// which leaves the frame's own list as it was drawn.
void EngineLoop::PrepareHiddenCanvases() {
    if (!rendererDevice) return;
    prepareContext.Reset();
    for (std::size_t s = 0; s < sceneManager->scenes.size(); ++s) {
        Scene& scene = *sceneManager->scenes[s];
        for (std::size_t r = 0; r < scene.roots.size(); ++r) {
            GameObject& root = *scene.roots[r];
            const Canvas* canvas = root.GetComponent<Canvas>();
            if (canvas != nullptr && !canvas->enabled() && canvas->prepareWhileDisabled())
                RenderObject(root, prepareContext, true);
        }
    }
    if (!prepareDrawList.empty()) rendererDevice->Prepare(prepareDrawList);
}

void EngineLoop::DeliverAppEvent(AppEvent event) {
    // A local list: app events are rare, and a handler may itself change the tree.
    std::vector<Component*> targets;
    for (const auto& scene : sceneManager->scenes)
        for (const auto& root : scene->roots)
            ComponentLifecycle::CollectActive(*root, targets);
    for (Component* component : targets) {
        // An earlier handler may have disabled this component or deactivated its object.
        if (!component->isActiveAndEnabled()) continue;
        switch (event) {
        case AppEvent::FocusGained:
        case AppEvent::FocusLost:
            ComponentLifecycle::Guarded(*component, "OnApplicationFocus",
                                        [&] { component->OnApplicationFocus(event == AppEvent::FocusGained); });
            break;
        case AppEvent::Paused:
        case AppEvent::Resumed:
            ComponentLifecycle::Guarded(*component, "OnApplicationPause",
                                        [&] { component->OnApplicationPause(event == AppEvent::Paused); });
            break;
        case AppEvent::QuitRequested:
            ComponentLifecycle::Guarded(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
            break;
        }
    }
    // The flags change only after delivery, so a handler for Paused still sees hidden() as false
    // and one for Resumed still sees it as true.
    if (event == AppEvent::QuitRequested) quit = true;
    if (event == AppEvent::Paused) hiddenApp = true;
    if (event == AppEvent::Resumed) hiddenApp = false;
}

// The mark is set at once, long before the deletion, so that a repeated Destroy in the same frame
// can be recognised and ignored.
void EngineLoop::QueueDestroy(GameObject& object) {
    object.destroyPendingValue = true;
    destroyObjects.push_back(&object);
}

void EngineLoop::QueueDestroy(Component& component) {
    component.destroyPendingFlag = true;
    destroyComponents.push_back(&component);
}

// IsChildOf also holds for the object itself, so the root's own entry goes too. It follows the
// queued pointers, so it has to run before anything under the root is freed.
void EngineLoop::ForgetQueuedUnder(const GameObject& root) {
    std::erase_if(destroyObjects, [&](GameObject* object) { return object->IsChildOf(root); });
    std::erase_if(destroyComponents, [&](Component* component) { return component->owner->IsChildOf(root); });
}

void EngineLoop::ForgetQueued(const Component& component) {
    std::erase(destroyComponents, const_cast<Component*>(&component));
}

void EngineLoop::ProcessDeferredDestroys() {
    // In the order Destroy was called; OnDestroy may queue more, which are handled in the same pass.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        // Objects go before components, so a queued component inside a doomed subtree is dropped
        // with it and never reached here. Each entry leaves its queue before DestroyNow runs,
        // because callbacks may change the queues.
        if (!destroyObjects.empty()) {
            GameObject* object = destroyObjects.front();
            destroyObjects.erase(destroyObjects.begin());
            ComponentLifecycle::DestroyNow(*object);
        } else {
            Component* component = destroyComponents.front();
            destroyComponents.erase(destroyComponents.begin());
            ComponentLifecycle::DestroyNow(*component);
        }
    }
}

bool EngineLoop::loadingScenes() const {
    return !sceneManager->loads.empty();
}

void EngineLoop::RunElapsed(double unscaledSeconds) {
    // The floor keeps the loop below finite even if maximumDeltaTime is zero. With a maximum of
    // 0.1, 0.25 seconds become frames of 0.1, 0.1 and about 0.05; zero or negative time still runs
    // one frame.
    const double longest = std::max(static_cast<double>(Time::maximumDeltaTime()), 1e-3);
    double remaining = std::max(unscaledSeconds, 0.0);
    while (remaining > longest) {
        RunFrame(longest);
        remaining -= longest;
    }
    RunFrame(remaining);
}

void EngineLoop::RunFrame(double unscaledSeconds) {
    Time::BeginFrame(unscaledSeconds);

    events.Clear();
    if (input) input->Poll(events);
    Input::BeginFrame(events, Time::unscaledDeltaTime());
    for (AppEvent event : events.app)
        DeliverAppEvent(event);

    // Comes before the fixed steps and Update, so a scene activated here can have its components
    // started in this same frame.
    sceneManager->StepLoads();

    RunFixedSteps();

    CallSystems([](IEngineSystem& system) { system.BeforeUpdate(); });
    RunComponents(Walk::Update);

    scheduler->ResumeDue();

    CallSystems([](IEngineSystem& system) { system.Layout(); });

    // Nobody sees a hidden app's frames: no render pass at all until it is shown again.
    if (!hiddenApp) RenderFrame();

    // Outside the hidden check, so routines waiting for the end of a frame go on while the app is
    // hidden.
    scheduler->ResumeEndOfFrame();
    CallSystems([](IEngineSystem& system) { system.EndOfFrame(); });

    // Unloading may queue further destroys, so the two alternate until RunUnloads reports false.
    do {
        ProcessDeferredDestroys();
    } while (sceneManager->RunUnloads());
}

} // namespace Quorlan::Tapstride::Engine
