#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlan::Tapstride::Engine {

class GameObject;
class SceneManager;

/// A loaded (or loading) set of root objects. Scenes are made by SceneManager, from registered builders
/// or with CreateScene; the manager owns them. While a scene is being built it is not loaded: its
/// objects receive no callbacks until it activates, so a builder can add components and set their
/// fields before their Awake.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return nameValue; }
    /// -1 for a scene made with CreateScene.
    [[nodiscard]] int buildIndex() const { return buildIndexValue; }
    /// True from activation until unloading begins.
    [[nodiscard]] bool isLoaded() const { return loaded; }

    [[nodiscard]] std::size_t rootCount() const { return roots.size(); }
    /// Throws std::out_of_range past the last root.
    [[nodiscard]] GameObject& GetRoot(std::size_t index) const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    /// A new root object, last among the roots.
    GameObject& CreateRoot(std::string name);
    /// Adopts a free-standing tree as a root, at `index` (clamped) or last.
    GameObject& AddRoot(std::unique_ptr<GameObject> object, std::optional<std::size_t> index = std::nullopt);

    /// Active objects of this scene only, like GameObject's scene-wide searches.
    [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class EngineLoop;
    Scene(std::string name, int buildIndex) : nameValue(std::move(name)), buildIndexValue(buildIndex) {}

    std::string nameValue;
    int buildIndexValue;
    bool loaded = false;
    bool unloading = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace Quorlan::Tapstride::Engine
