/*
 * Update tests the element each frame and hands the result to Visible, which logs only when the
 * state changes.
 */
#include "ui/helpers/ShoeTest.h"

#include "engine/core/Log.h"
#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine = Quorlan::Tapstride::Engine;

bool ShoeTest::OnScreen() const {
    const auto* graphic = GetComponent<Engine::Graphic>();
    if (graphic == nullptr || !graphic->isActiveAndEnabled()) return false;
    const Engine::Vector2 size = Engine::RectTransform::rootSize();
    const Engine::Rect screen{0, 0, size.x, size.y};
    // Only rectangles are compared, so an element covered by another one still counts as visible.
    return screen.Overlaps(rectTransform().worldRect());
}

void ShoeTest::Update() { Visible(OnScreen()); }

// Update no longer runs, and the element is no longer drawn.
void ShoeTest::OnDisable() { Visible(false); }

void ShoeTest::Visible(bool now) {
    // The state starts as false, so an element that begins off screen logs nothing until it first
    // appears.
    if (now == visible) return;
    visible = now;
    Engine::Log::Info(now ? "Became Visible!" : "Became Invisible!");
}
