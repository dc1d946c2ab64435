#include "ui/loading/LoadingScreen.h"

#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "platform/Services.h"
#include "platform/analytics/IAnalytics.h"

using namespace Quorlan::Tapstride;

void LoadingScreen::Start() {
    Platform::Services::Current().Analytics().Initialize();
    StartCoroutine(LoadMainScene());
}

Engine::Routine LoadingScreen::LoadMainScene() {
    co_await Engine::NextFrame{};

    auto load = Engine::SceneManager::LoadSceneAsync(MainSceneIndex, Engine::LoadSceneMode::Additive);
    load->allowSceneActivation(false);
    const std::int64_t startedAt = Config::Timestamp::timemili();
    while (!load->isDone()) {
        if (load->progress() >= 0.9f) load->allowSceneActivation(true);
        co_await Engine::NextFrame{};
    }

    if (load->failed()) {
        // The builder's error is in the log; a half-built game is never shown, so the picture stays up.
        Engine::Log::Error("The main scene could not be built; the game stays on the loading screen");
        co_return;
    }
    if (Engine::GameObject* main = Engine::GameObject::FindWithTag(MainCanvasTag)) {
        canvas = main->GetComponent<Engine::Canvas>();
    }
    if (canvas != nullptr) {
        canvas->enabled(false);
        // Its pictures are made while the loading picture stands, not in the frame that shows it.
        canvas->prepareWhileDisabled(true);
    } else {
        Engine::Log::Error(std::string("The main scene has no object tagged ") + MainCanvasTag + " with a canvas");
    }

    co_await Engine::WaitForEndOfFrame{};
    const std::int64_t elapsed = Config::Timestamp::timemili() - startedAt;
    if (elapsed < MinimumMilliseconds) {
        co_await Engine::WaitForSeconds{static_cast<float>(MinimumMilliseconds - elapsed) / 1000.0f};
    }
    while (!endRequest) {
        co_await Engine::WaitForEndOfFrame{};
    }

    if (canvas != nullptr) {
        canvas->prepareWhileDisabled(false);
        canvas->enabled(true);
    }
    finished = true;
    Engine::SceneManager::UnloadSceneAsync(LoadingSceneIndex);
}
