#include "ui/loading/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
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
    // Measured on the loop's own running time, not the wall clock: a clock set back (or forward) while the
    // game loads must neither hold the picture up for as long nor cut it short.
    const double startedAt = Engine::Time::realtimeSinceStartup();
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
    const double elapsed = (Engine::Time::realtimeSinceStartup() - startedAt) * 1000.0;
    if (elapsed < static_cast<double>(MinimumMilliseconds)) {
        co_await Engine::WaitForSeconds{
            static_cast<float>((static_cast<double>(MinimumMilliseconds) - elapsed) / 1000.0)};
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
