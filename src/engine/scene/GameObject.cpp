/*
 * Keeps the object tree, in which each object is owned by its parent's child list, by its scene's
 * root list or, when free-standing, by whoever created it. Moves take the owning pointer out of
 * one list and put it into another, then call SyncTree so that activity and callbacks follow the
 * new place. Cloning builds a detached tree without running lifecycle callbacks; these start when
 * the copy is inserted. Destroy queues the work with the running loop, or does it on the spot when
 * there is none.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// No index means append, and one past the end is cut to it: 9 in a list of 3 gives 3.
std::size_t Clamp(std::optional<std::size_t> index, std::size_t size) {
    return index ? std::min(*index, size) : size;
}

// Splits "a/b/c" into its first name and the rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    auto slash = path.find('/');
    // The empty rest is what ends the loop in Find.
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}
} // namespace

GameObject::GameObject(std::string name)
    : nameValue(std::move(name)), rect(new RectTransform(*this)) {} // its constructor is for us alone

GameObject::~GameObject() {
    // Children first, then components, so no component outlives the objects below it.
    children.clear();
    components.clear();
}

// An unchanged value returns early and runs no callbacks. Otherwise the whole subtree is synced,
// since the activity of each descendant depends on this flag.
void GameObject::SetActive(bool value) {
    if (activeSelfValue == value) return;
    activeSelfValue = value;
    ComponentLifecycle::SyncTree(*this);
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parentValue)
        top = top->parentValue;
    return *top;
}

GameObject& GameObject::GetChild(std::size_t index) const {
    if (index >= children.size())
        throw std::out_of_range("'" + nameValue + "' has no child " + std::to_string(index) + " (it has " +
                                std::to_string(children.size()) + ")");
    return *children[index];
}

GameObject& GameObject::AddChild(std::string name, std::optional<std::size_t> index) {
    return AddChild(std::make_unique<GameObject>(std::move(name)), index);
}

// Accepts only a free-standing tree, whose ownership arrives with the pointer. The new child's
// Awake and OnEnable may run before this returns, if its place is active.
GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child, std::optional<std::size_t> index) {
    if (!child) throw std::invalid_argument("AddChild needs an object");
    if (child->parentValue || child->sceneValue)
        throw std::invalid_argument("'" + child->nameValue + "' already has a place; move it with SetParent");
    // Catches the case where this object sits somewhere inside the very tree being added, which
    // would make a cycle of ownership.
    if (IsChildOf(*child)) throw std::invalid_argument("an object cannot become its own descendant");
    GameObject& added = *child;
    added.InsertInto(children, this, sceneValue, index, std::move(child));
    ComponentLifecycle::SyncTree(added);
    return added;
}

// The parent is asked first because a child inside a scene has both values set, while only roots
// are in the scene's list.
std::vector<std::unique_ptr<GameObject>>* GameObject::OwnerList() const {
    if (parentValue) return &parentValue->children;
    if (sceneValue) return &sceneValue->roots;
    return nullptr;
}

// Leaves sceneValue and the stored activity as they were; a caller that reinserts the object must
// bring both up to date. Returns null when no list owns it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto* list = OwnerList();
    if (!list) return nullptr;
    auto found = std::find_if(list->begin(), list->end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    list->erase(found);
    parentValue = nullptr;
    return self;
}

// Updates the links and the scene of the whole subtree but not its activity, so callers follow it
// with SyncTree.
void GameObject::InsertInto(std::vector<std::unique_ptr<GameObject>>& list, GameObject* newParent, Scene* newScene,
                            std::optional<std::size_t> index, std::unique_ptr<GameObject> self) {
    std::size_t at = Clamp(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    parentValue = newParent;
    AssignScene(newScene);
}

void GameObject::AssignScene(Scene* newScene) {
    VisitTree([newScene](GameObject& object) {
        object.sceneValue = newScene;
        return true;
    });
}

// Every check comes before the detach, so a refused move leaves the tree untouched. A null parent
// makes the object a root of the scene it is already in.
void GameObject::SetParent(GameObject* newParent, std::optional<std::size_t> index) {
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("cannot move '" + nameValue + "' under itself or its descendant '" +
                                    newParent->nameValue + "'");
    if (!OwnerList())
        throw std::logic_error("'" + nameValue +
                               "' is a free-standing root held by its creator; adopt it with "
                               "AddChild or Scene::AddRoot");
    Scene* targetScene = newParent ? newParent->sceneValue : sceneValue;
    if (!newParent && !targetScene)
        throw std::logic_error("'" + nameValue + "' belongs to no scene, so it cannot become a root");
    // Detached first, so `index` counts positions in the list without this object: moving A to 2
    // in A, B, C inserts it into B, C and gives B, C, A.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    auto& list = newParent ? newParent->children : targetScene->roots;
    InsertInto(list, newParent, targetScene, index, std::move(self));
    ComponentLifecycle::SyncTree(*this);
}

std::size_t GameObject::GetSiblingIndex() const {
    auto* list = OwnerList();
    if (!list) return 0;
    auto found = std::find_if(list->begin(), list->end(), [this](const auto& o) { return o.get() == this; });
    return static_cast<std::size_t>(found - list->begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto* list = OwnerList();
    if (!list) return;
    std::size_t from = GetSiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    std::size_t to = std::min(index, list->size() - 1);
    // Rotating moves the object and shifts those between without freeing a slot. In A, B, C, D,
    // moving 0 to 2 gives B, C, A, D, and moving 3 to 1 gives A, D, B, C.
    if (from < to)
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(from),
                    list->begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list->begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(list->begin() + static_cast<std::ptrdiff_t>(to), list->begin() + static_cast<std::ptrdiff_t>(from),
                    list->begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

void GameObject::SetAsLastSibling() {
    if (auto* list = OwnerList()) SetSiblingIndex(list->size() - 1);
}

// An object counts as its own child here; the checks against cycles and the clearing of destroy
// queues rely on it.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parentValue)
        if (object == &ancestor) return true;
    return false;
}

// Goes down one name at a time and returns this object for an empty path. Empty names are skipped,
// so "/a//b" finds the same as "a/b".
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        auto [first, rest] = SplitFirst(path);
        path = rest;
        if (first.empty()) continue;
        const GameObject* next = nullptr;
        // Takes the first child of that name and never backtracks: if two children are called "a"
        // and only the second has a "b", "a/b" finds nothing.
        for (const auto& child : current->children)
            if (child->nameValue == first) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

// The owner must be set before Sync, which follows it. On an active object Awake and OnEnable may
// therefore have run by the time the caller gets the reference.
Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    ComponentLifecycle::Sync(attached);
    return attached;
}

// Looks only at the objects' own flags, not at the scene, so it can be true in a free-standing
// tree where hierarchyActive is false.
bool GameObject::ActiveInTree() const {
    for (const GameObject* object = this; object; object = object->parentValue)
        if (!object->activeSelfValue) return false;
    return true;
}

// The token is made on first request. Only a weak pointer is handed out, so holding it does not
// keep the token alive and it can expire along with the object.
std::weak_ptr<const void> GameObject::lifetime() const {
    if (!lifetimeToken) lifetimeToken = std::make_shared<const int>(0);
    return lifetimeToken;
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    ReferenceMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> copy = CopyTree(*this, map, copies);
    // Remapped only once the whole tree exists, so references may point anywhere inside it.
    for (Component* component : copies)
        component->RemapReferences(map);
    return copy;
}

// Writes fields and lists directly instead of using SetActive, AttachComponent and AddChild,
// because those would sync and could run callbacks before references are remapped. Components and
// children already marked for destruction are left out, and so get no entry in the map.
std::unique_ptr<GameObject> GameObject::CopyTree(const GameObject& original, ReferenceMap& map,
                                                 std::vector<Component*>& copies) {
    auto copy = std::make_unique<GameObject>(original.nameValue);
    copy->tagValue = original.tagValue;
    copy->layerValue = original.layerValue;
    copy->activeSelfValue = original.activeSelfValue;
    copy->rect->CopyValuesFrom(*original.rect);
    map.Add(original, *copy);
    for (const auto& component : original.components) {
        if (component->destroyPendingFlag) continue;
        std::unique_ptr<Component> cloned = component->Clone();
        cloned->owner = copy.get();
        // Recorded in pairs, so that RemapReferences can look up the copy that stands in for an
        // original.
        map.Add(*component, *cloned);
        copies.push_back(cloned.get());
        copy->components.push_back(std::move(cloned));
    }
    for (const auto& child : original.children) {
        if (child->destroyPendingValue) continue;
        std::unique_ptr<GameObject> copiedChild = CopyTree(*child, map, copies);
        copiedChild->parentValue = copy.get();
        copy->children.push_back(std::move(copiedChild));
    }
    return copy;
}

void GameObject::VisitLoadedScenes(const std::function<bool(GameObject&)>& visitor) {
    EngineLoop* loop = EngineLoop::Current();
    if (!loop) return;
    // The counts are read again on each step, since the visitor may change the scenes or their
    // roots.
    for (std::size_t s = 0; s < SceneManager::sceneCount(); ++s) {
        Scene& scene = SceneManager::GetSceneAt(s);
        for (std::size_t r = 0; r < scene.rootCount(); ++r)
            scene.GetRoot(r).VisitTree(visitor);
    }
}

GameObject* GameObject::FindInLoadedScenes(std::string_view nameOrPath) {
    for (std::size_t s = 0; EngineLoop::Current() && s < SceneManager::sceneCount(); ++s)
        if (GameObject* found = SceneManager::GetSceneAt(s).Find(nameOrPath)) return found;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (std::size_t s = 0; EngineLoop::Current() && s < SceneManager::sceneCount(); ++s)
        if (GameObject* found = SceneManager::GetSceneAt(s).FindWithTag(tag)) return found;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitLoadedScenes([&](GameObject& object) {
        // Everything below an inactive object is inactive too, so the search does not go down
        // there.
        if (!object.hierarchyActive) return false;
        if (object.tagValue == tag) found.push_back(&object);
        return true;
    });
    return found;
}

// Without a parent the copy becomes a root of the active scene. Either way it is synced on
// insertion, so its components may wake up before the caller receives it.
GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy = original.Clone();
    if (parent) return parent->AddChild(std::move(copy));
    Scene* scene = EngineLoop::Current() ? SceneManager::GetActiveScene() : nullptr;
    if (!scene)
        throw std::logic_error("cannot instantiate '" + original.name() + "' without a parent: no scene is loaded");
    return scene->AddRoot(std::move(copy));
}

void Destroy(GameObject& object) {
    Destroy(&object);
}
void Destroy(Component& component) {
    Destroy(&component);
}

// Null and already marked objects are ignored, so calling it twice does no harm. While a loop
// runs, the object stays in the tree until the deferred destroys are processed.
void Destroy(GameObject* object) {
    if (!object || object->destroyPending()) return;
    if (!object->parent() && !object->scene())
        throw std::logic_error("'" + object->name() + "' is a free-standing root; its owner deletes it");
    if (EngineLoop* loop = EngineLoop::Current()) {
        loop->QueueDestroy(*object);
    } else {
        // No loop, no frame: nothing is walking the tree and nothing in it was ever live.
        ComponentLifecycle::DestroyNow(*object);
    }
}

// Follows the same path for a single component; its object stays.
void Destroy(Component* component) {
    if (!component || component->destroyPending()) return;
    if (EngineLoop* loop = EngineLoop::Current()) {
        loop->QueueDestroy(*component);
    } else {
        ComponentLifecycle::DestroyNow(*component);
    }
}

} // namespace Quorlan::Tapstride::Engine
