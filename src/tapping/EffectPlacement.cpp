#include "tapping/EffectPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaling.h"
#include "ui/helpers/GUIHelper.h"

namespace Engine = Quorlan::Tapstride::Engine;

namespace EffectPlacement {

Engine::GameObject& CreateOnCanvas(const Engine::GameObject& prototype) {
    Engine::GameObject& canvas = GUIHelper::canvas();
    Engine::GameObject& object = Engine::Instantiate(prototype, &canvas);
    return GUIHelper::ChangeAnchor(object, AnchorSides::bottomLeft, false, false);
}

Engine::Vector2 PointerToLayout(Engine::Vector2 pointer, float width, float height) {
    constexpr Engine::Vector2 screen = Engine::CanvasScaling::ReferenceResolution;
    return {pointer.x * width / screen.x, pointer.y * height / screen.y};
}

} // namespace EffectPlacement
