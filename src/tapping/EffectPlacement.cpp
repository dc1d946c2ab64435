/*
 * Converts pointer positions to layout units, puts effect copies on the canvas and keeps their
 * text inside it. CreateOnCanvas anchors a copy bottom-left, which lets KeepOnCanvas treat x 0 as
 * the left edge and canvasWidth as the right one.
 */
#include "tapping/EffectPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaling.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/helpers/GUIHelper.h"

namespace Engine = Quorlan::Tapstride::Engine;

namespace EffectPlacement {

namespace {
// Room for the outline around the letters.
constexpr float EdgeRoom = 4;
} // namespace

Engine::GameObject& CreateOnCanvas(const Engine::GameObject& prototype) {
    Engine::GameObject* layer = Engine::GameObject::FindWithTag(LayerTag);
    Engine::GameObject& object = Engine::Instantiate(prototype, layer != nullptr ? layer : &GUIHelper::canvas());
    return GUIHelper::ChangeAnchor(object, AnchorSides::bottomLeft, false, false);
}

void KeepOnCanvas(Engine::GameObject& object, const Engine::Text& text, float canvasWidth) {
    Engine::RectTransform& rect = object.rectTransform();
    const float boxWidth = rect.sizeDelta().x;
    // Measures the letters rather than the box, so a short text in a wide box moves only when its
    // letters would be cut off.
    const float half = std::min(text.preferredWidth(), boxWidth) / 2 + EdgeRoom;
    const Engine::Vector2 at = rect.anchoredPosition();
    // Where the letters' middle is: the text is centred in its box.
    const float middle = at.x + (0.5f - rect.pivot().x) * boxWidth;
    float shift = 0;
    // With half at 24 and the middle at 10, the shift is 14. Rounding up here and down at the
    // right edge both go inward, so no fraction of a unit stays outside.
    if (middle - half < 0)
        shift = std::ceil(half - middle);
    else if (middle + half > canvasWidth)
        shift = std::floor(canvasWidth - half - middle);
    if (shift != 0) rect.anchoredPosition({at.x + shift, at.y});
}

Engine::Vector2 PointerToLayout(Engine::Vector2 pointer, float width, float height) {
    constexpr Engine::Vector2 screen = Engine::CanvasScaling::ReferenceResolution;
    return {pointer.x * width / screen.x, pointer.y * height / screen.y};
}

} // namespace EffectPlacement
