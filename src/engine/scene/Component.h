#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Quorlan::Tapstride::Engine {

class GameObject;
class RectTransform;
class ReferenceMap;
class RenderContext;
class RoutineScheduler;
class Collider2D;
struct Collision2D;

/// A behaviour attached to a GameObject. The object owns it; it is created with AddComponent (or copied by
/// Instantiate) and removed with Destroy.
///
/// Lifecycle, called by the engine on the main thread:
/// - Awake: once, when the component first finds its object active in a loaded scene (at AddComponent on
///   a live active object, when the object or its scene becomes active otherwise), whether enabled or not.
/// - OnEnable / OnDisable: each time the component becomes or stops being enabled on an active object.
/// - Start: once, just before the first FixedUpdate or Update the component receives.
/// - Update once per frame, FixedUpdate once per fixed step: only while enabled on an active object.
/// - OnDestroy: when destroyed (or its scene unloads), if Awake ran.
/// An exception escaping a callback is written to the error log; the frame goes on.
///
/// Routines started by a component run while its object is active, even if the component is disabled,
/// and stop when the object is deactivated or destroyed.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *owner; }
    [[nodiscard]] RectTransform& rectTransform() const;

    [[nodiscard]] bool enabled() const { return enabledFlag; }
    void enabled(bool value);
    /// Enabled, on an object active in a loaded scene, and not destroyed.
    [[nodiscard]] bool isActiveAndEnabled() const;

    /// Runs the routine now up to its first wait, then from the scheduler. Fails (error log, invalid
    /// handle, routine discarded) when the object is not active, as the routine could never run.
    RoutineHandle StartCoroutine(Routine routine);
    /// Stopping a finished or unknown routine does nothing.
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    template <class T> T* GetComponent() const;

    /// True from Destroy until the component is gone at the end of the frame.
    [[nodiscard]] bool destroyPending() const { return destroyPendingFlag; }
    /// Expires when the component is destroyed (see ObjectRef).
    [[nodiscard]] std::weak_ptr<const void> lifetime() const;

    /// A new component of the same type with the same field values, not yet attached anywhere.
    /// Implemented by ComponentOf<T> with T's copy constructor.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
    /// After Instantiate copied a tree: redirect pointer fields that pointed into the template to the copy
    /// (`map.Remap(field)`). Fields pointing elsewhere are left as they are.
    virtual void RemapReferences(const ReferenceMap& map);

    // Messages delivered by engine systems; public so that any system can send them.
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationFocus(bool focused);
    virtual void OnApplicationQuit();
    virtual void OnCollisionEnter2D(const Collision2D& collision);
    virtual void OnTriggerEnter2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& other);
    /// Drawing: called for every enabled component of an active object, in tree order (depth-first,
    /// siblings in order, an object's components in the order they were added).
    virtual void Render(RenderContext& context);
    /// Called after the object's children were drawn (masks and groups end their effect here).
    virtual void RenderAfterChildren(RenderContext& context);

protected:
    Component() = default;
    /// Copies the enabled flag only: a copy belongs to no object, has run no callbacks and owns no routines.
    Component(const Component& other) : enabledFlag(other.enabledFlag) {}

    virtual void Awake();
    virtual void OnEnable();
    virtual void Start();
    virtual void Update();
    virtual void FixedUpdate();
    virtual void OnDisable();
    virtual void OnDestroy();

private:
    friend class GameObject;
    friend class ComponentLifecycle;
    friend class RoutineScheduler;
    friend class EngineLoop;

    GameObject* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool destroyed = false;
    bool destroyPendingFlag = false;
    std::uint32_t routineCount = 0;
    mutable std::shared_ptr<const int> lifetimeToken;
};

/// Base for concrete components: supplies Clone() by T's copy constructor. A component that cannot be
/// copied (it holds a Subscription, say) can still be used; only instantiating a template that carries it
/// fails, with std::logic_error.
///
///     class Spinner final : public Engine::ComponentOf<Spinner> { ... };
///     class FancyButton final : public Engine::ComponentOf<FancyButton, Button> { ... };
template <class T, class Base = Component> class ComponentOf : public Base {
public:
    using Base::Base;

    [[nodiscard]] std::unique_ptr<Component> Clone() const override;
};

void ThrowNotCopyable(const Component& component);

template <class T, class Base> std::unique_ptr<Component> ComponentOf<T, Base>::Clone() const {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(*this)));
    } else {
        ThrowNotCopyable(*this);
        return nullptr;
    }
}

} // namespace Quorlan::Tapstride::Engine

// Component's templates need the complete GameObject; GameObject.h defines them after its class.
#include "engine/scene/GameObject.h"
