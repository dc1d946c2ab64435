/*
 * Brings components into line with the state of their objects and runs their callbacks so that one
 * failure does not stop the rest. SyncTree first recomputes activity for a whole subtree while
 * listing its components, then passes each one to Sync, which compares the component's flags with
 * what they should be and calls only what is missing. The frame loop asks NeedsStart and
 * ReadyToRun before it calls Start and the updates. Destruction marks the subtree, retires its
 * components, runs OnDestroy and only then frees memory. Flags change before the callback they
 * stand for, so nested calls see the step as done.
 */
#include "engine/scene/ComponentLifecycle.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// With no loop there is no scheduler, hence nothing to stop.
void StopRoutines(Component& component) {
    if (EngineLoop* loop = EngineLoop::Current()) loop->routines().StopAll(component);
}
} // namespace

// Must be called from inside a catch block: the bare throw below rethrows the exception being
// handled to find its type, and with none in flight it would end the program.
void ComponentLifecycle::ReportFailure(Component& component, const char* what) {
    std::string where =
        std::string(what) + " of " + TypeName(typeid(component)) + " on '" + component.gameObject().name() + "' failed";
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(where + ": " + error.what());
    } catch (...) {
        Log::Error(where + " with an unknown error");
    }
}

// Reads the parent's stored hierarchyActive, so a parent has to be visited before its children.
// For a root the loaded state of its scene takes the parent's place; a root without a scene counts
// as inactive, so nothing wakes up in a tree still being built. With an inactive parent, a child
// whose activeSelfValue is true gets false here but keeps its own flag, and comes back when the
// parent does.
void ComponentLifecycle::RefreshActivity(GameObject& root, std::vector<Component*>& components) {
    root.VisitTree([&](GameObject& object) {
        bool parentActive = object.parentValue ? object.parentValue->hierarchyActive
                                               : object.sceneValue != nullptr && object.sceneValue->isLoaded();
        object.hierarchyActive = parentActive && object.activeSelfValue;
        for (const auto& component : object.components)
            components.push_back(component.get());
        return true;
    });
}

void ComponentLifecycle::Sync(Component& component) {
    if (component.destroyed) return;
    GameObject& object = *component.owner;
    // Awake depends on the object alone: a disabled component on an active object still gets it,
    // once.
    if (object.hierarchyActive && !component.awoken) {
        component.awoken = true;
        Guarded(component, "Awake", [&] { component.Awake(); });
        if (component.destroyed) return;
    }
    // Worked out after Awake, which may have changed enabledFlag or the object's activity. If
    // Awake disables the component, this is false while enableCalled is still false, so neither
    // callback runs.
    bool shouldBeEnabled = object.hierarchyActive && component.enabledFlag;
    if (shouldBeEnabled && !component.enableCalled) {
        component.enableCalled = true;
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!shouldBeEnabled && component.enableCalled) {
        component.enableCalled = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // Disabling a component on an active object leaves its routines running; only an inactive
    // object stops them.
    if (!object.hierarchyActive) StopRoutines(component);
}

namespace {

/// Scratch lists for SyncTree, one per nesting level (a callback may activate other objects and so re-enter),
/// kept between calls so that showing a pooled object again allocates nothing once warm.
class SyncBuffers {
public:
    std::vector<Component*> Take() {
        if (spare.empty()) return {};
        std::vector<Component*> buffer = std::move(spare.back());
        spare.pop_back();
        buffer.clear();
        return buffer;
    }
    void Give(std::vector<Component*>&& buffer) { spare.push_back(std::move(buffer)); }

private:
    std::vector<std::vector<Component*>> spare;
};

SyncBuffers& Buffers() {
    return EngineContext::Current().Get<SyncBuffers>();
}

} // namespace

void ComponentLifecycle::SyncTree(GameObject& root) {
    // The set is fixed before any callback runs; each callback's own changes sync themselves.
    struct Lease {
        std::vector<Component*> list = Buffers().Take();
        // Runs on every way out, so the buffer returns to the pool even if collecting throws.
        ~Lease() { Buffers().Give(std::move(list)); }
    } lease;
    RefreshActivity(root, lease.list);
    for (Component* component : lease.list)
        Sync(*component);
}

// Together with ReadyToRun this splits active, enabled components by `started`: one of the two
// holds for each of them, never both.
bool ComponentLifecycle::NeedsStart(const Component& component) {
    return !component.started && component.isActiveAndEnabled();
}

bool ComponentLifecycle::ReadyToRun(const Component& component) {
    return component.started && component.isActiveAndEnabled();
}

// The flag is set first, so a Start that throws is not tried again and the component goes on to
// receive updates.
void ComponentLifecycle::Start(Component& component) {
    component.started = true;
    Guarded(component, "Start", [&] { component.Start(); });
}

void ComponentLifecycle::Update(Component& component) {
    Guarded(component, "Update", [&] { component.Update(); });
}

void ComponentLifecycle::FixedUpdate(Component& component) {
    Guarded(component, "FixedUpdate", [&] { component.FixedUpdate(); });
}

// Filters by object only, so disabled components are listed too and callers check each one before
// use. Returning false skips the whole subtree, as nothing below an inactive object can be active.
void ComponentLifecycle::CollectActive(GameObject& root, std::vector<Component*>& out) {
    root.VisitTree([&](GameObject& object) {
        if (!object.hierarchyActive) return false;
        for (const auto& component : object.components)
            out.push_back(component.get());
        return true;
    });
}

void ComponentLifecycle::MarkDestroying(GameObject& root, std::vector<Component*>& components) {
    root.VisitTree([&](GameObject& object) {
        object.destroyPendingValue = true;
        // Inactive first, so OnDisable sees isActiveAndEnabled() false and nothing added now wakes up.
        object.hierarchyActive = false;
        for (const auto& component : object.components)
            components.push_back(component.get());
        return true;
    });
}

// Leaves `destroyed` unset, because OnDestroy is still to come and is the caller's step.
void ComponentLifecycle::Retire(Component& component) {
    if (component.destroyed) return;
    if (component.enableCalled) {
        component.enableCalled = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    StopRoutines(component);
}

// Works in whole passes: every component in the subtree gets OnDisable before the first OnDestroy,
// and the objects stay allocated until all callbacks are done. Queued destroys under the object
// are dropped first, while their pointers can still be followed.
void ComponentLifecycle::DestroyNow(GameObject& object) {
    if (EngineLoop* loop = EngineLoop::Current()) loop->ForgetQueuedUnder(object);
    std::vector<Component*> components;
    MarkDestroying(object, components);
    for (Component* component : components)
        Retire(*component);
    for (Component* component : components) {
        if (component->destroyed) continue;
        component->destroyed = true;
        // A component that never had Awake gets no OnDestroy either.
        if (component->awoken) Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
        StopRoutines(*component); // OnDestroy may have started one
    }
    std::unique_ptr<GameObject> owned = object.DetachFromOwner();
    // `owned` is null for a free-standing root: its creator owns and deletes it.
}

void ComponentLifecycle::DestroyNow(Component& component) {
    if (EngineLoop* loop = EngineLoop::Current()) loop->ForgetQueued(component);
    Retire(component);
    if (!component.destroyed) {
        component.destroyed = true;
        if (component.awoken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
        StopRoutines(component);
    }
    auto& list = component.owner->components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (found == list.end()) return;
    // Taken out before the erase, so the component's destructor runs at the end of the function,
    // when the list no longer holds an empty slot.
    std::unique_ptr<Component> owned = std::move(*found);
    list.erase(found);
}

} // namespace Quorlan::Tapstride::Engine
