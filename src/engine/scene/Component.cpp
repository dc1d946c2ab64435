/*
 * Handles a component's enabled state, its routines and its lifetime token. Changes of the enabled
 * flag are passed to ComponentLifecycle, and routine calls to the scheduler of the current
 * EngineLoop. With no loop, starting fails with a logged error and stopping does nothing. The
 * callbacks at the end are empty defaults for derived classes to override.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

Component::~Component() {
    // Normally stopped when the component was retired; this covers deleting a tree without callbacks.
    if (routineCount > 0)
        if (EngineLoop* loop = EngineLoop::Current()) loop->routines().StopAll(*this);
}

RectTransform& Component::rectTransform() const {
    return owner->rectTransform();
}

void Component::enabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    // A component without an object, such as a fresh clone, only keeps the flag.
    if (owner) ComponentLifecycle::Sync(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy() && !destroyed;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    EngineLoop* loop = EngineLoop::Current();
    // A disabled component may start routines, so enabledFlag is not tested. On failure the
    // unstarted frame is destroyed along with the parameter.
    if (!owner || !owner->activeInHierarchy() || destroyed || !loop) {
        Log::Error("cannot start a routine of " + TypeName(typeid(*this)) + " on '" +
                   (owner ? owner->name() : std::string("no object")) + "': the object is not active");
        return {};
    }
    return loop->routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (EngineLoop* loop = EngineLoop::Current()) loop->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (EngineLoop* loop = EngineLoop::Current()) loop->routines().StopAll(*this);
}

std::weak_ptr<const void> Component::lifetime() const {
    // Made on first request, so a component nobody tracks allocates no token. The member keeps it
    // alive and callers get a weak reference, which expires with the component.
    if (!lifetimeToken) lifetimeToken = std::make_shared<const int>(0);
    return lifetimeToken;
}

// Reached from ComponentOf::Clone when T is not copy constructible; typeid on the reference names
// the concrete class.
void ThrowNotCopyable(const Component& component) {
    throw std::logic_error(TypeName(typeid(component)) + " cannot be copied, so a template carrying it cannot be "
                                                         "instantiated");
}

void Component::RemapReferences(const ReferenceMap&) {}
void Component::OnApplicationPause(bool) {}
void Component::OnApplicationFocus(bool) {}
void Component::OnApplicationQuit() {}
void Component::OnCollisionEnter2D(const Collision2D&) {}
void Component::OnTriggerEnter2D(Collider2D&) {}
void Component::OnTriggerExit2D(Collider2D&) {}
void Component::Render(RenderContext&) {}
void Component::RenderAfterChildren(RenderContext&) {}
void Component::Awake() {}
void Component::OnEnable() {}
void Component::Start() {}
void Component::Update() {}
void Component::FixedUpdate() {}
void Component::OnDisable() {}
void Component::OnDestroy() {}

} // namespace Quorlan::Tapstride::Engine
