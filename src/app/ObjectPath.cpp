/*
 * Splits a path at its first slash into a root name and a remainder, then tries the matching roots
 * of each scene in turn.
 */
#include "app/ObjectPath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Quorlan::Tapstride::App {

Engine::GameObject* FindObjectByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "Canvas/Main/Sneaker" leaves "Main/Sneaker" to look up below the root "Canvas". Both
    // "Canvas" and "Canvas/" leave nothing, so the root itself is returned.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (std::size_t s = 0; s < Engine::SceneManager::sceneCount(); ++s) {
        Engine::Scene& scene = Engine::SceneManager::GetSceneAt(s);
        for (std::size_t r = 0; r < scene.rootCount(); ++r) {
            Engine::GameObject& root = scene.GetRoot(r);
            if (root.name() != rootName) continue;
            if (rest.empty()) return &root;
            if (Engine::GameObject* found = root.Find(rest)) return found;
        }
    }
    return nullptr;
}

} // namespace Quorlan::Tapstride::App
