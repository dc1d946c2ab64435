/*
 * Creates a scene with one root object, makes that root a canvas, then has the kit put the
 * background picture on it.
 */
#include "app/EmptyCanvasScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::App {

void LoadEmptyCanvasScene() {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Empty");
    Engine::GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Kit::Picture(Kit::Fill(canvas, "Background"), "sprites/background");
}

} // namespace Quorlan::Tapstride::App
