/*
 * Keeps a scene's root objects in order and searches the trees below them. A free-standing tree
 * enters through AddRoot, which takes ownership, links it in and then syncs its lifecycle;
 * CreateRoot takes the same path. The searches go root by root, and return null unless they find
 * an object active in the hierarchy.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

// Deleting the roots through unique_ptr needs GameObject's full definition, included above.
Scene::~Scene() = default;

GameObject& Scene::GetRoot(std::size_t index) const {
    if (index >= roots.size())
        throw std::out_of_range("scene '" + nameValue + "' has no root " + std::to_string(index) + " (it has " +
                                std::to_string(roots.size()) + ")");
    return *roots[index];
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots)
        result.push_back(root.get());
    return result;
}

GameObject& Scene::CreateRoot(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object, std::optional<std::size_t> index) {
    if (!object) throw std::invalid_argument("AddRoot needs an object");
    if (object->parentValue || object->sceneValue)
        throw std::invalid_argument("'" + object->nameValue + "' already has a place; move it with SetParent");
    // Bound before the move below, which leaves `object` null.
    GameObject& added = *object;
    added.InsertInto(roots, nullptr, this, index, std::move(object));
    ComponentLifecycle::SyncTree(added);
    return added;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        auto slash = nameOrPath.find('/');
        std::string_view first = nameOrPath.substr(0, slash);
        // "Canvas/Shop/Title" splits into "Canvas" and "Shop/Title"; "/Canvas" leaves `rest`
        // empty, so the root itself is the candidate.
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        for (const auto& root : roots) {
            if (root->name() != first) continue;
            GameObject* found = rest.empty() ? root.get() : root->Find(rest);
            // An inactive or missing result does not end the search: a later root of the same name
            // is still tried.
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (const auto& root : roots) {
        root->VisitTree([&](GameObject& object) {
            // False skips the subtree, as nothing below an inactive object is active; after a
            // match it makes the remaining visits return at once.
            if (found || !object.activeInHierarchy()) return false;
            if (object.name() == nameOrPath) found = &object;
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (const auto& root : roots) {
        root->VisitTree([&](GameObject& object) {
            if (found || !object.activeInHierarchy()) return false;
            if (object.CompareTag(tag)) found = &object;
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

} // namespace Quorlan::Tapstride::Engine
