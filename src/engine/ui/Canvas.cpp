#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"
#include <algorithm>
#include <cmath>

#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {
CanvasScaling& SharedScaling() {
    return EngineContext::Current().Get<CanvasScaling>();
}
} // namespace

const CanvasScaling& Canvas::scaling() {
    return SharedScaling();
}

void Canvas::windowSize(PixelSize window) {
    SharedScaling() = CanvasScaling::Fit(window);
}

int Canvas::PixelsFor(float canvasUnits) {
    // In reference pixels, whatever the window: the draw list (and so every screenshot) is the same at any
    // window size, and the window's backend rasterises at this size times its own scale.
    // A hair is forgiven, so 100.0001 units stay 100 pixels.
    return std::max(1, static_cast<int>(std::ceil(canvasUnits - 0.01f)));
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (auto* canvas = at->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

bool Canvas::IsDisabledOn(const GameObject& object) {
    // Only disabled components are cast: the common case, every component enabled, costs one flag read each.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        if (!component.enabled() && dynamic_cast<const Canvas*>(&component) != nullptr) return true;
    }
    return false;
}

bool Canvas::IsHidden(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (IsDisabledOn(*at)) return true;
    return false;
}

void Canvas::Awake() {
    // The outermost canvas is as big as what holds it (the screen); a canvas nested in another keeps
    // the rect it was given.
    if (gameObject().parent() && Of(*gameObject().parent())) return;
    RectTransform& rect = rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.pivot({0.5f, 0.5f});
    rect.anchoredPosition({0, 0});
    rect.sizeDelta({0, 0});
}

} // namespace Quorlan::Tapstride::Engine
