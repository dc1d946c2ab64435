#pragma once

#include <vector>

namespace Quorlan::Tapstride::Engine {

class Component;
class GameObject;

/// The one place that calls components' lifecycle functions and keeps their lifecycle flags. Every change
/// of activity (SetActive, enabled, reparenting, a scene activating) ends in SyncTree or Sync, which bring
/// each component to the state its object now has; they are idempotent, so changes made from inside the
/// callbacks they run are handled by their own nested sync and never undone.
class ComponentLifecycle {
public:
    /// Recomputes activeInHierarchy for the subtree, then syncs its components in tree order.
    static void SyncTree(GameObject& root);
    /// Awake if due, then OnEnable or OnDisable to match; stops routines of an inactive object.
    static void Sync(Component& component);

    static void Start(Component& component);
    static void Update(Component& component);
    static void FixedUpdate(Component& component);
    /// True when Start ran and the component is enabled on an active object.
    [[nodiscard]] static bool ReadyToRun(const Component& component);
    [[nodiscard]] static bool NeedsStart(const Component& component);

    /// OnDisable and OnDestroy for the subtree, its routines stopped, then it is deleted.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

    /// Appends the subtree's components of active objects, in tree order.
    static void CollectActive(GameObject& root, std::vector<Component*>& out);

    /// Runs one callback of a component. A component's failure is its own: it is logged (naming `what`, the
    /// component's type and its object) and the frame and the other components go on.
    template <class Call> static void Guarded(Component& component, const char* what, Call&& call) {
        try {
            call();
        } catch (...) {
            ReportFailure(component, what);
        }
    }
    /// Logs the exception being handled.
    static void ReportFailure(Component& component, const char* what);

private:
    static void RefreshActivity(GameObject& root, std::vector<Component*>& components);
    static void MarkDestroying(GameObject& root, std::vector<Component*>& components);
    static void Retire(Component& component);
};

} // namespace Quorlan::Tapstride::Engine
