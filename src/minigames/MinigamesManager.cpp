#include "minigames/MinigamesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Quorlan::Minigames {

namespace Engine = Quorlan::Tapstride::Engine;

namespace {
MinigamesManager* current = nullptr;
}

MinigamesManager* MinigamesManager::Instance() {
    return current;
}

MinigamesManager::~MinigamesManager() {
    if (current == this) current = nullptr;
}

void MinigamesManager::Awake() {
    current = this;
}

void MinigamesManager::OnDestroy() {
    if (current == this) current = nullptr;
}

void MinigamesManager::RunGame(Engine::GameObject& game) {
    if (actualGame != nullptr && actualGame != &game) actualGame->SetActive(false);
    actualGame = &game;
    if (Canvas != nullptr) Canvas->SetActive(true);
    actualGame->SetActive(true);
    ChangeStateGame(false);
}

void MinigamesManager::BackToGame() {
    if (Canvas != nullptr) Canvas->SetActive(false);
    if (actualGame != nullptr) actualGame->SetActive(false);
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
