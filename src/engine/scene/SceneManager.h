#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Quorlan::Tapstride::Engine {

class EngineLoop;

enum class LoadSceneMode { Single, Additive };

/// One step of building a scene: creates objects and components and sets their fields. A scene is built
/// from one or more steps; an async load runs one step per frame.
using SceneBuildStep = std::function<void(Scene&)>;

/// Loads and unloads scenes. Static, so that any component can switch scenes; the state belongs to
/// the running EngineLoop (every call throws std::logic_error when there is none).
///
/// Loading happens at the start of a frame, right after input; unloading at the end of a frame, after the
/// deferred destroys, so neither ever disturbs a walk of the tree.
class SceneManager {
public:
    /// Registers (or replaces) the builder of a scene under its build index and name.
    static void RegisterScene(int buildIndex, std::string name, std::vector<SceneBuildStep> steps);
    static void RegisterScene(int buildIndex, std::string name, SceneBuildStep build);

    /// Starts loading a registered scene. Throws std::invalid_argument for an unknown index or name.
    /// Single mode unloads every other scene when the new one activates.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads completely at the start of the next frame (all steps at once).
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    /// Unloads a loaded scene at the end of the current frame: OnDisable and OnDestroy for its objects,
    /// then they are deleted. Throws std::invalid_argument when no such scene is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    /// An empty scene, loaded at once (tests and code-built worlds).
    static Scene& CreateScene(std::string name);

    /// Name of the scene that holds objects kept alive across scene changes.
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";
    /// Keeps the root of `object`'s tree alive when scenes change: it moves, with its components running
    /// on undisturbed, into the persistent scene, which no Single load unloads and which is drawn after
    /// (and so above) every other scene and hit first by pointers. It goes only when destroyed or when the
    /// loop shuts down. Throws std::invalid_argument for a tree that belongs to no scene.
    static void DontDestroyOnLoad(GameObject& object);
    /// The persistent scene, or null while nothing was kept.
    [[nodiscard]] static Scene* PersistentScene();

    /// Where Instantiate puts roots; the first scene loaded, until changed. Null with no scene.
    [[nodiscard]] static Scene* GetActiveScene();
    static void SetActiveScene(Scene& scene);
    /// Loaded scenes, in load order (a scene being built is not counted).
    [[nodiscard]] static std::size_t sceneCount();
    [[nodiscard]] static Scene& GetSceneAt(std::size_t index);
    [[nodiscard]] static Scene* GetSceneByName(std::string_view name);
    [[nodiscard]] static Scene* GetSceneByBuildIndex(int buildIndex);

    /// After a scene activated (its objects have had Awake and OnEnable).
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    /// After an unloaded scene's objects were destroyed, just before the scene itself goes.
    static Event<Scene&>& sceneUnloaded();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

private:
    friend class EngineLoop;
    friend class GameObject;
    SceneManager();
    static SceneManager& Instance();

    struct Registration {
        int buildIndex;
        std::string name;
        std::vector<SceneBuildStep> steps;
    };
    struct Load {
        std::shared_ptr<AsyncOperation> operation;
        Registration registration;
        std::unique_ptr<Scene> scene;
        LoadSceneMode mode;
        std::size_t nextStep = 0;
        bool allAtOnce = false;
    };
    struct Unload {
        std::shared_ptr<AsyncOperation> operation;
        Scene* scene;
    };

    const Registration& FindRegistration(int buildIndex) const;
    const Registration& FindRegistration(std::string_view name) const;
    std::shared_ptr<AsyncOperation> StartLoad(const Registration& registration, LoadSceneMode mode, bool allAtOnce);
    std::shared_ptr<AsyncOperation> StartUnload(Scene& scene);
    void Activate(Load& load);
    void Complete(AsyncOperation& operation);
    /// Runs one build step; false (logged) when it threw.
    bool RunStep(Load& load);
    void DeleteScene(Scene& scene);
    /// Keeps the persistent scene last, so it draws over scenes loaded after it.
    void KeepPersistentLast();
    [[nodiscard]] Scene* FirstOrdinaryScene() const;
    /// Before a scene that never activated is dropped: nothing queued for destruction may point into it.
    static void ForgetQueuedIn(const Scene& scene);
    /// Called by the loop after input: advances the loads.
    void StepLoads();
    /// Called by the loop at the end of the frame: performs the unloads; true if any ran.
    bool RunUnloads();
    /// Deletes every scene (loop shutdown).
    void UnloadEverything();

    std::vector<Registration> registrations;
    std::vector<std::unique_ptr<Scene>> scenes;
    // A list: build steps and activations may start new loads while one is being stepped.
    std::list<Load> loads;
    std::vector<Unload> unloads;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    Event<Scene&, LoadSceneMode> loadedEvent;
    Event<Scene&> unloadedEvent;
};

} // namespace Quorlan::Tapstride::Engine
