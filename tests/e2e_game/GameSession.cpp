/*
 * Starts the game without a window inside the test process, drives it by scripts or single frames
 * and looks up objects in its scenes. Both constructors settle the data folder before Start builds
 * the run, which the scripting methods then use. The static lookups go through the global scene
 * manager, so they see whichever session is running.
 */
#include "GameSession.h"

#include "app/ScriptParser.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "scenes/LoadingSceneBuilder.h"
#include "ui/loading/LoadingScreen.h"

namespace Quorlan::Tapstride::Testing {

GameSession::GameSession(App::GameRunOptions::PlatformServices services,
                         const std::function<void(const std::filesystem::path&)>& prepareFolder)
    : owned(std::in_place, "tapstride-e2e-game"), data(owned->path()) {
    // Runs before Start, so the game finds the prepared files when it opens its folder.
    if (prepareFolder) prepareFolder(data);
    Start(services);
}

GameSession::GameSession(std::filesystem::path existingFolder) : data(std::move(existingFolder)) {
    Start(App::GameRunOptions::PlatformServices::Fake);
}

void GameSession::Start(App::GameRunOptions::PlatformServices services) {
    // Seeded before the run is built, so that random draws during start-up repeat as well.
    Engine::Random::InitState(7);
    App::GameRunOptions options;
    options.headless = true;
    options.scripted = true;
    options.services = services;
    options.dataDirectory = data;
    options.output = &dumps;
    game = std::make_unique<App::GameRun>(std::move(options));
}

GameSession::~GameSession() {
    // Closes the game while the folder, culture and output stream it uses still exist.
    game.reset();
}

void GameSession::Run(std::string_view script) {
    game->driver().Run(App::ScriptParser::Parse(script, "test"), "test");
}

bool GameSession::Frames(int count) {
    return game->driver().RunFrames(count);
}

std::filesystem::path GameSession::Screenshot(const std::string& name) {
    std::filesystem::path file = data / name;
    game->driver().SaveScreenshot(file);
    return file;
}

Engine::GameObject* GameSession::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (std::size_t s = 0; s < Engine::SceneManager::sceneCount(); ++s) {
        for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(s).GetRootGameObjects()) {
            // Another root may bear the same name, so a failed lookup below one goes on to the
            // next.
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            if (Engine::GameObject* found = root->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

bool GameSession::MainInterfaceShown() {
    Engine::GameObject* canvas = Engine::GameObject::FindWithTag(LoadingScreen::MainCanvasTag);
    // Before the main scene is loaded there is no tagged canvas, which counts as not shown.
    return canvas != nullptr && canvas->GetComponent<Engine::Canvas>()->enabled();
}

bool GameSession::LoadingSceneLoaded() {
    return Engine::SceneManager::GetSceneByBuildIndex(Scenes::LoadingSceneBuilder::BuildIndex) != nullptr;
}

} // namespace Quorlan::Tapstride::Testing
