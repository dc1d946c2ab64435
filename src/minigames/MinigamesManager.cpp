/*
 * Switches between the main game's canvases and one minigame at a time, remembered in actualGame.
 * RunGame and BackToGame both end in ChangeStateGame, which hides or shows the main canvases.
 * Awake publishes the manager for Instance to find; OnDestroy and the destructor withdraw it.
 */
#include "minigames/MinigamesManager.h"

#include "config/GameSession.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Quorlan::Minigames {

namespace Engine = Quorlan::Tapstride::Engine;

MinigamesManager* MinigamesManager::Instance() {
    return Quorlan::Tapstride::Config::GameSession::PublishedCurrent<MinigamesManager>();
}

MinigamesManager::~MinigamesManager() {
    Quorlan::Tapstride::Config::GameSession::WithdrawCurrent(this);
}

void MinigamesManager::Awake() {
    Quorlan::Tapstride::Config::GameSession::Get().Publish(this);
}

void MinigamesManager::OnDestroy() {
    Quorlan::Tapstride::Config::GameSession::WithdrawCurrent(this);
}

void MinigamesManager::RunGame(Engine::GameObject& game) {
    // Skipped when the same game is opened again, so its current run is not interrupted by a
    // deactivation.
    if (actualGame != nullptr && actualGame != &game) actualGame->SetActive(false);
    actualGame = &game;
    if (Canvas != nullptr) Canvas->SetActive(true);
    actualGame->SetActive(true);
    ChangeStateGame(false);
}

void MinigamesManager::BackToGame() {
    if (Canvas != nullptr) Canvas->SetActive(false);
    if (actualGame != nullptr) actualGame->SetActive(false);
    // Forgetting the game makes a second call harmless to it: only the canvases are set again.
    actualGame = nullptr;
    ChangeStateGame(true);
}

void MinigamesManager::ChangeStateGame(bool state) {
    for (Engine::GameObject* object : GameCanvases) {
        if (object == nullptr) continue;
        // A canvas is switched off rather than deactivated, so that what runs on it carries on unseen.
        if (auto* canvas = object->GetComponent<Engine::Canvas>())
            canvas->enabled(state);
        else
            object->SetActive(state);
    }
}

} // namespace Quorlan::Minigames
