/*
 * Drives scenes from registered build steps to activation and on to deletion. A load request only
 * queues an entry in `loads`; StepLoads later runs its steps on a private Scene, and Activate
 * moves that scene into `scenes` and wakes its objects. Unload requests queue in `unloads` until
 * RunUnloads, and both that path and a Single activation end in DeleteScene. Callbacks run in the
 * middle of these steps and may call back in, so entries leave their queues and pointers are
 * updated in a deliberate order. When a persistent scene exists, it stays last in `scenes`.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

// Load progress stops here until activation is allowed; activation takes the last tenth.
constexpr float builtProgress = 0.9f;

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() {
    return *EngineLoop::Get().sceneManager;
}

// Removes a clash on either key, so an index and a name each match at most one registration. With
// (1, "A") and (2, "B") registered, adding (2, "A") drops both. Loads already started keep their
// own copy of the old steps.
void SceneManager::RegisterScene(int buildIndex, std::string name, std::vector<SceneBuildStep> steps) {
    auto& list = Instance().registrations;
    std::erase_if(list, [&](const Registration& r) { return r.buildIndex == buildIndex || r.name == name; });
    list.push_back({buildIndex, std::move(name), std::move(steps)});
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuildStep build) {
    std::vector<SceneBuildStep> steps;
    // Moved in by push_back, since an initializer list would copy the function.
    steps.push_back(std::move(build));
    RegisterScene(buildIndex, std::move(name), std::move(steps));
}

// The reference points into `registrations` and lasts only until the next RegisterScene; StartLoad
// copies what it needs.
const SceneManager::Registration& SceneManager::FindRegistration(int buildIndex) const {
    for (const auto& r : registrations)
        if (r.buildIndex == buildIndex) return r;
    throw std::invalid_argument("no scene is registered with build index " + std::to_string(buildIndex));
}

const SceneManager::Registration& SceneManager::FindRegistration(std::string_view name) const {
    for (const auto& r : registrations)
        if (r.name == name) return r;
    throw std::invalid_argument("no scene is registered with the name '" + std::string(name) + "'");
}

// Only queues the work: even in Single mode the current scenes stay until Activate. The scene is
// reachable through the operation's target at once, yet lookups by name or index miss it because
// it is not in `scenes`.
std::shared_ptr<AsyncOperation> SceneManager::StartLoad(const Registration& registration, LoadSceneMode mode,
                                                        bool allAtOnce) {
    auto operation = std::make_shared<AsyncOperation>();
    // Scene's constructor is private and open to this class as a friend, which make_unique is not.
    auto scene = std::unique_ptr<Scene>(new Scene(registration.name, registration.buildIndex));
    operation->target = scene.get();
    loads.push_back({operation, registration, std::move(scene), mode, 0, allAtOnce});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& self = Instance();
    return self.StartLoad(self.FindRegistration(buildIndex), mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto& self = Instance();
    return self.StartLoad(self.FindRegistration(name), mode, false);
}

// The operation is dropped, as an all-at-once load activates without asking allowActivation.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto& self = Instance();
    self.StartLoad(self.FindRegistration(buildIndex), mode, true);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto& self = Instance();
    self.StartLoad(self.FindRegistration(name), mode, true);
}

bool SceneManager::RunStep(Load& load) {
    const auto& steps = load.registration.steps;
    try {
        // The counter advances before the call, so progress below counts this step as done.
        steps[load.nextStep++](*load.scene);
    } catch (const std::exception& error) {
        Log::Error("building scene '" + load.registration.name + "' failed: " + error.what());
        return false;
    } catch (...) {
        Log::Error("building scene '" + load.registration.name + "' failed with an unknown error");
        return false;
    }
    // With four steps, finishing the second gives 0.9 * 2/4 = 0.45. The division is never reached
    // with an empty step list, because a step has just run.
    load.operation->progressValue =
        builtProgress * (static_cast<float>(load.nextStep) / static_cast<float>(steps.size()));
    return true;
}

// Gives each waiting load one step, or all of them when it is all-at-once, then activates, drops
// or keeps it. An async load whose last step ran in this call can activate in the same call. A
// built load that is not allowed to activate stays queued and runs no further step.
void SceneManager::StepLoads() {
    // Loads started by this step's callbacks are appended past `count` and begin next frame.
    const std::size_t count = loads.size();
    auto it = loads.begin();
    for (std::size_t visited = 0; visited < count; ++visited) {
        Load& load = *it;
        const auto& steps = load.registration.steps;
        bool ok = true;
        if (load.allAtOnce) {
            while (ok && load.nextStep < steps.size())
                ok = RunStep(load);
        } else if (load.nextStep < steps.size()) {
            ok = RunStep(load);
        }
        // No step will ever set the progress of an empty scene, so it is set here.
        if (steps.empty()) load.operation->progressValue = builtProgress;
        bool built = load.nextStep >= steps.size();
        if (ok && !(built && (load.allAtOnce || load.operation->allowActivation))) {
            ++it;
            continue;
        }
        // Taken out of the list before any activation or completion callback runs, so those
        // callbacks find no entry for a load that is already finishing.
        Load finished = std::move(load);
        it = loads.erase(it);
        if (ok) {
            Activate(finished);
        } else {
            // The failed scene never reached `scenes`; it is freed with `finished` at the end of
            // this pass. The target is cleared before Complete so that listeners see a failed
            // operation without a scene.
            ForgetQueuedIn(*finished.scene);
            finished.operation->failedValue = true;
            finished.operation->target = nullptr;
            Complete(*finished.operation);
        }
    }
}

void SceneManager::Activate(Load& load) {
    // The new scene is not in `scenes` yet, so this loop cannot delete it. It ends when nothing
    // but the persistent scene is left.
    if (load.mode == LoadSceneMode::Single) {
        // The frame has not walked the tree yet, so the old scenes can go right away; what was kept
        // alive stays.
        while (Scene* old = FirstOrdinaryScene())
            DeleteScene(*old);
    }
    Scene& scene = *load.scene;
    scenes.push_back(std::move(load.scene));
    KeepPersistentLast();
    scene.loaded = true;
    // Set before the objects wake, so that GetActiveScene already gives the new scene in their
    // callbacks. An additive load takes over only when no scene is active.
    if (!active || load.mode == LoadSceneMode::Single) active = &scene;
    // A copied list, because callbacks may add roots and so reallocate the scene's own vector.
    std::vector<GameObject*> roots = scene.GetRootGameObjects();
    for (GameObject* root : roots)
        ComponentLifecycle::SyncTree(*root);
    loadedEvent.InvokeCatching(scene, load.mode);
    Complete(*load.operation);
}

void SceneManager::Complete(AsyncOperation& operation) {
    operation.progressValue = 1;
    operation.done = true;
    operation.completed.InvokeCatching(operation);
}

// Asking twice for the same scene returns the first operation, so a scene is queued at most once.
std::shared_ptr<AsyncOperation> SceneManager::StartUnload(Scene& scene) {
    for (const auto& unload : unloads)
        if (unload.scene == &scene) return unload.operation;
    auto operation = std::make_shared<AsyncOperation>();
    operation->target = &scene;
    scene.unloading = true;
    unloads.push_back({operation, &scene});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (!scene) throw std::invalid_argument("no loaded scene has build index " + std::to_string(buildIndex));
    return Instance().StartUnload(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) throw std::invalid_argument("no loaded scene is named '" + std::string(name) + "'");
    return Instance().StartUnload(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto& self = Instance();
    bool known = std::any_of(self.scenes.begin(), self.scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!known) throw std::invalid_argument("scene '" + scene.name() + "' is not loaded");
    return self.StartUnload(scene);
}

// Destroys the objects, tells listeners, then unlinks and frees the scene. A Single activation can
// get here while an unload of the same scene is still queued; clearing that entry's pointer lets
// RunUnloads complete it without deleting again.
void SceneManager::DeleteScene(Scene& scene) {
    scene.loaded = false;
    scene.unloading = true;
    // Relies on DestroyNow taking the root out of `roots`; otherwise the loop would not end.
    while (!scene.roots.empty())
        ComponentLifecycle::DestroyNow(*scene.roots.front());
    unloadedEvent.InvokeCatching(scene);
    for (auto& unload : unloads)
        if (unload.scene == &scene) {
            unload.scene = nullptr;
            unload.operation->target = nullptr;
        }
    // Looked up only now, since callbacks above may have changed `scenes`. `owned` keeps the scene
    // alive to the end of the function, after the pointers to it are reset.
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*found);
    scenes.erase(found);
    if (persistent == &scene) persistent = nullptr;
    if (active == &scene) active = FirstOrdinaryScene();
}

Scene* SceneManager::FirstOrdinaryScene() const {
    for (const auto& scene : scenes)
        if (scene.get() != persistent) return scene.get();
    return nullptr;
}

void SceneManager::KeepPersistentLast() {
    if (!persistent) return;
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == persistent; });
    // Turns [A, P, B] into [A, B, P], keeping the order of the others; does nothing when P is
    // already last.
    std::rotate(found, found + 1, scenes.end());
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    auto& self = Instance();
    GameObject* root = &object;
    while (root->parentValue)
        root = root->parentValue;
    Scene* from = root->sceneValue;
    if (!from) throw std::invalid_argument("'" + root->name() + "' belongs to no scene, so it cannot be kept");
    // Made on first use and appended, so it starts out last. No sceneLoaded event is raised for
    // it.
    if (!self.persistent) {
        auto scene = std::unique_ptr<Scene>(new Scene(std::string(PersistentSceneName), -1));
        scene->loaded = true;
        self.persistent = scene.get();
        self.scenes.push_back(std::move(scene));
    }
    if (from == self.persistent) return;
    // Straight from scene to scene: the object stays active throughout, so no callback runs.
    root->InsertInto(self.persistent->roots, nullptr, self.persistent, std::nullopt, root->DetachFromOwner());
}

Scene* SceneManager::PersistentScene() {
    return Instance().persistent;
}

bool SceneManager::RunUnloads() {
    if (unloads.empty()) return false;
    std::vector<Unload> due;
    // Unloads requested by callbacks land in the emptied member and wait for the next call.
    due.swap(unloads);
    for (auto& unload : due) {
        if (unload.scene) DeleteScene(*unload.scene);
        // DeleteScene clears targets only for entries in `unloads`, and these have been moved to
        // `due`.
        unload.operation->target = nullptr;
        Complete(*unload.operation);
    }
    return true;
}

void SceneManager::ForgetQueuedIn(const Scene& scene) {
    if (EngineLoop* loop = EngineLoop::Current())
        for (const auto& root : scene.roots)
            loop->ForgetQueuedUnder(*root);
}

// Half-built scenes go first, without callbacks from DeleteScene. Loaded ones follow from the
// back, so the persistent scene precedes the ordinary ones. Pending unloads complete last, when
// their scenes are gone.
void SceneManager::UnloadEverything() {
    for (const auto& load : loads)
        ForgetQueuedIn(*load.scene);
    loads.clear();
    while (!scenes.empty())
        DeleteScene(*scenes.back());
    for (auto& unload : unloads)
        Complete(*unload.operation);
    unloads.clear();
}

// Skips the load queue and raises no sceneLoaded event. The name must be free among loaded scenes,
// and the new scene becomes active only if none is.
Scene& SceneManager::CreateScene(std::string name) {
    auto& self = Instance();
    if (GetSceneByName(name)) throw std::invalid_argument("a scene named '" + name + "' is already loaded");
    auto scene = std::unique_ptr<Scene>(new Scene(std::move(name), -1));
    scene->loaded = true;
    Scene& created = *scene;
    self.scenes.push_back(std::move(scene));
    self.KeepPersistentLast();
    if (!self.active) self.active = &created;
    return created;
}

Scene* SceneManager::GetActiveScene() {
    return Instance().active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    auto& self = Instance();
    // Compared by address against `scenes`, so a scene still being built is refused.
    bool known = std::any_of(self.scenes.begin(), self.scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!known) throw std::invalid_argument("scene '" + scene.name() + "' is not loaded");
    self.active = &scene;
}

std::size_t SceneManager::sceneCount() {
    return Instance().scenes.size();
}

Scene& SceneManager::GetSceneAt(std::size_t index) {
    auto& scenes = Instance().scenes;
    if (index >= scenes.size())
        throw std::out_of_range("no loaded scene at " + std::to_string(index) + " (" + std::to_string(scenes.size()) +
                                " loaded)");
    return *scenes[index];
}

// The first match in list order wins; additive loads can put the same name in twice.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Instance().scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

// Passing -1 finds the first scene made by CreateScene, or the persistent one.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& scene : Instance().scenes)
        if (scene->buildIndex() == buildIndex) return scene.get();
    return nullptr;
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Instance().loadedEvent;
}
Event<Scene&>& SceneManager::sceneUnloaded() {
    return Instance().unloadedEvent;
}

} // namespace Quorlan::Tapstride::Engine
