/*
 * Creates and looks up the message canvas by the same Name constant, so what Create adds is what
 * Find searches for. Find turns a missing object into an exception, which lets it return a
 * reference.
 */
#include "ui/helpers/ErrorCanvas.h"

#include <stdexcept>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace Quorlan::Tapstride::Helpers::UI {

Engine::GameObject& ErrorCanvas::Find() {
    Engine::GameObject* canvas = Engine::GameObject::FindInLoadedScenes(Name);
    if (canvas == nullptr) throw std::runtime_error(std::string(NotFoundMessage));
    return *canvas;
}

Engine::GameObject& ErrorCanvas::Create(Engine::Scene& scene) {
    Engine::GameObject& canvas = scene.CreateRoot(std::string(Name));
    canvas.layer(Engine::LayerMask::NameToLayer("UI"));
    canvas.AddComponent<Engine::Canvas>();
    return canvas;
}

} // namespace Quorlan::Tapstride::Helpers::UI
