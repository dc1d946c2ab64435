// contract: ready
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
namespace Quorlan::Tapstride::Engine {

class RectTransform;
class ReferenceMap;
class Scene;

/// A node of the scene tree: a name, a tag, a layer, an active flag, ordered children and components,
/// all owned here through unique_ptr, and a built-in RectTransform.
///
/// Objects live in three places: free-standing (a template, owned by whoever made it, never active and never
/// called back), as a root of a Scene, or as a child of another object. Only objects in a loaded scene
/// receive lifecycle callbacks; activeInHierarchy() is activeSelf() of the object and all its ancestors,
/// in a loaded scene.
///
/// Structure may change at any time, also from inside callbacks while the engine walks the tree: the walk
/// works on the set of components it started with, so nothing is skipped or visited twice, and objects
/// added during a walk are first updated in the next one. Destroy is deferred to the end of the frame.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& name() const { return nameValue; }
    void name(std::string value) { nameValue = std::move(value); }
    /// "Untagged" unless set.
    [[nodiscard]] const std::string& tag() const { return tagValue; }
    void tag(std::string value) { tagValue = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view value) const { return tagValue == value; }
    /// 0..31 (LayerMask names them).
    [[nodiscard]] int layer() const { return layerValue; }
    void layer(int value) { layerValue = value; }

    /// Takes effect at once: OnEnable/OnDisable run for the components concerned before this returns.
    /// Deactivating stops the routines of every component now inactive.
    void SetActive(bool value);
    [[nodiscard]] bool activeSelf() const { return activeSelfValue; }
    [[nodiscard]] bool activeInHierarchy() const { return hierarchyActive; }

    /// The scene holding this object's root; null for a free-standing tree.
    [[nodiscard]] Scene* scene() const { return sceneValue; }
    [[nodiscard]] GameObject* parent() const { return parentValue; }
    [[nodiscard]] GameObject& root();

    [[nodiscard]] std::size_t childCount() const { return children.size(); }
    /// Throws std::out_of_range past the last child.
    [[nodiscard]] GameObject& GetChild(std::size_t index) const;
    /// A new child named `name`, at `index` (clamped) or last. Active, with default rect values.
    GameObject& AddChild(std::string name, std::optional<std::size_t> index = std::nullopt);
    /// Adopts a free-standing tree as a child, at `index` (clamped) or last.
    GameObject& AddChild(std::unique_ptr<GameObject> child, std::optional<std::size_t> index = std::nullopt);

    /// Moves this object under `newParent` at `index` (clamped) or as its last child, keeping local rect
    /// values. A null parent makes it a root of its scene. Throws std::invalid_argument when newParent is
    /// this object or one of its descendants, std::logic_error for a free-standing root (adopt it with
    /// AddChild or Scene::AddRoot instead, as its owner holds it).
    void SetParent(GameObject* newParent, std::optional<std::size_t> index = std::nullopt);
    /// Position among siblings (among the scene's roots for a root; 0 for a free-standing root).
    [[nodiscard]] std::size_t GetSiblingIndex() const;
    /// Clamped to the sibling range.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Drawn last, so on top of its siblings.
    void SetAsLastSibling();
    /// True for the object itself and for its descendants.
    [[nodiscard]] bool IsChildOf(const GameObject& ancestor) const;

    /// A descendant by relative path of child names, "a/b/c"; inactive objects are found too.
    /// The first child with a matching name is taken at each step. Null when there is none.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

    /// Where the object sits in the UI (engine/ui/RectTransform.h, for the code that places things).
    [[nodiscard]] RectTransform& rectTransform() { return *rect; }
    [[nodiscard]] const RectTransform& rectTransform() const { return *rect; }

    /// Creates the component here. On an active object of a loaded scene it receives Awake and, if
    /// enabled, OnEnable before this returns; otherwise when the object becomes active.
    template <class T, class... Args> T& AddComponent(Args&&... args);

    /// The first component (in the order added) that is a T; T may be any base or interface of components,
    /// or RectTransform. Null when there is none.
    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const;
    /// Appends to `out` (cleared first), so per-frame callers can reuse a buffer.
    template <class T> void GetComponents(std::vector<T*>& out) const;
    /// This object first, then its descendants depth-first in child order. Inactive objects (activeSelf
    /// false on them or an ancestor) are skipped unless includeInactive.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors up to the root (same activity rule).
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    [[nodiscard]] std::size_t componentCount() const { return components.size(); }
    [[nodiscard]] Component& GetComponentAt(std::size_t index) const { return *components.at(index); }

    /// A free-standing deep copy of this tree: names, tags, layers, active flags, rect values, components
    /// with their field values (references into the tree remapped) and children in the same order.
    [[nodiscard]] std::unique_ptr<GameObject> Clone() const;

    /// True from Destroy until the object is gone at the end of the frame.
    [[nodiscard]] bool destroyPending() const { return destroyPendingValue; }
    /// Expires when the object is destroyed (ObjectRef uses it to tell a live object from a gone one).
    [[nodiscard]] std::weak_ptr<const void> lifetime() const;

    /// Scene-wide searches over the loaded scenes (in load order, roots in order, depth-first), active
    /// objects only. A name with '/' is a path from a root ("Canvas/Shop/Title").
    [[nodiscard]] static GameObject* FindInLoadedScenes(std::string_view nameOrPath);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// The first enabled T on an active object of a loaded scene; null when there is none.
    template <class T> [[nodiscard]] static T* FindObjectOfType();
    template <class T> [[nodiscard]] static std::vector<T*> FindObjectsOfType();
    /// Appends to `out` (cleared first), so per-frame callers can reuse a buffer.
    template <class T> static void FindObjectsOfType(std::vector<T*>& out);

private:
    friend class Scene;
    friend class SceneManager;
    friend class ComponentLifecycle;
    friend class EngineLoop;
    friend class RectTransform;

    Component& AttachComponent(std::unique_ptr<Component> component);
    /// Where the unique_ptr owning this object lives (parent's children or scene's roots); null if free.
    std::vector<std::unique_ptr<GameObject>>* OwnerList() const;
    std::unique_ptr<GameObject> DetachFromOwner();
    void InsertInto(std::vector<std::unique_ptr<GameObject>>& list, GameObject* newParent, Scene* newScene,
                    std::optional<std::size_t> index, std::unique_ptr<GameObject> self);
    void AssignScene(Scene* newScene);
    /// Active in its own tree, whatever the scene (searches and templates use this).
    [[nodiscard]] bool ActiveInTree() const;
    /// Visits this object and its descendants depth-first; the visitor returns false to skip a subtree.
    template <class Visitor> void VisitTree(Visitor&& visitor) const;
    static void VisitLoadedScenes(const std::function<bool(GameObject&)>& visitor);
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, ReferenceMap& map,
                                                std::vector<Component*>& copies);

    std::string nameValue;
    std::string tagValue = "Untagged";
    int layerValue = 0;
    bool activeSelfValue = true;
    bool hierarchyActive = false;
    bool destroyPendingValue = false;
    GameObject* parentValue = nullptr;
    Scene* sceneValue = nullptr;
    // Held through a pointer so that this header, included nearly everywhere, need not include the UI's
    // transform; every object has one from construction to destruction.
    std::unique_ptr<RectTransform> rect;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    mutable std::shared_ptr<const int> lifetimeToken;
};

/// Deep-copies `original` (see GameObject::Clone) under `parent` as its last child, or as a root of the
/// active scene when parent is null; the copy then receives Awake/OnEnable if it is active there.
/// Throws std::logic_error when parent is null and no scene is loaded.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

/// Instantiates the object carrying `original` (with its subtree) and returns the copy's counterpart of
/// that component.
template <std::derived_from<Component> T> T& Instantiate(const T& original, GameObject* parent = nullptr);

/// Marks the object (with its subtree) or the component for destruction at the end of the frame:
/// OnDisable, OnDestroy, then it is deleted. Destroying twice is harmless; null does nothing.
/// Throws std::logic_error for a free-standing root, which its owner deletes.
void Destroy(GameObject* object);
void Destroy(GameObject& object);
void Destroy(Component* component);
void Destroy(Component& component);

// ---- templates -------------------------------------------------------------------------------------------

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T> T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<std::remove_const_t<T>, RectTransform>) {
        return rect.get();
    } else {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
}

template <class Visitor> void GameObject::VisitTree(Visitor&& visitor) const {
    if (!visitor(const_cast<GameObject&>(*this))) return;
    // By index: a visitor may add children; existing objects are never deleted during a walk.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->VisitTree(visitor);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInTree()) return nullptr;
    T* found = nullptr;
    VisitTree([&](GameObject& object) {
        if (found || (!includeInactive && !object.activeSelf())) return false;
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !ActiveInTree()) return found;
    VisitTree([&](GameObject& object) {
        if (!includeInactive && !object.activeSelf()) return false;
        for (const auto& component : object.components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return true;
    });
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parentValue) {
        if (!includeInactive && !object->ActiveInTree()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T> T* GameObject::FindObjectOfType() {
    T* found = nullptr;
    VisitLoadedScenes([&](GameObject& object) {
        if (found || !object.activeInHierarchy()) return false;
        for (const auto& component : object.components) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && component->enabled()) {
                found = match;
                break;
            }
        }
        return found == nullptr;
    });
    return found;
}

template <class T> void GameObject::FindObjectsOfType(std::vector<T*>& out) {
    out.clear();
    VisitLoadedScenes([&](GameObject& object) {
        if (!object.activeInHierarchy()) return false;
        for (const auto& component : object.components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && component->enabled()) out.push_back(match);
        return true;
    });
}

template <class T> std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> found;
    FindObjectsOfType(found);
    return found;
}

template <std::derived_from<Component> T> T& Instantiate(const T& original, GameObject* parent) {
    const GameObject& source = original.gameObject();
    std::size_t componentIndex = 0;
    while (&source.GetComponentAt(componentIndex) != &original)
        ++componentIndex;
    GameObject& copy = Instantiate(source, parent);
    return dynamic_cast<T&>(copy.GetComponentAt(componentIndex));
}

template <class T> T* Component::GetComponent() const {
    return owner ? owner->template GetComponent<T>() : nullptr;
}

} // namespace Quorlan::Tapstride::Engine
