#include "app/EmptyCanvasScene.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::App {

void LoadEmptyCanvasScene() {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Empty");
    Engine::GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& background = canvas.AddChild("Background");
    Engine::RectTransform& rect = background.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.sizeDelta({0, 0});
    auto& image = background.AddComponent<Engine::Image>();
    image.sprite(Engine::Resources::LoadSprite("sprites/background"));
    image.raycastTarget(false);
}

} // namespace Quorlan::Tapstride::App
