/*
 * Loads a named scene when the button beside it is clicked; Start adds the listener and OnDestroy
 * takes it off by its token.
 */
#include "ui/loading/ChangeScene.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

using namespace Quorlan::Tapstride;

void ChangeScene::Start() {
    button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Error("ChangeScene on '" + gameObject().name() + "' has no button to listen to");
        return;
    }
    clickListener = button->onClick.AddListener([this] { Load(); });
}

void ChangeScene::OnDestroy() {
    // Empty when Start found no button, and then there is nothing to remove.
    if (button) button->onClick.RemoveListener(clickListener);
}

void ChangeScene::Load() const {
    Engine::SceneManager::LoadScene(scenename);
}
