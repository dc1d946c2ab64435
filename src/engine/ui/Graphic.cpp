/*
 * Works out a graphic's drawn colour, its own colour times a fading tint with the inherited alpha
 * applied, and hands it to Draw. No step advances the fade: tintColor derives it on demand from
 * the start time and the clock that Now picks.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace Quorlan::Tapstride::Engine {

double Graphic::Now() const {
    return fadeUnscaled ? Time::unscaledTime() : Time::time();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before the fade fields change, so a fade that interrupts another starts from the tint
    // then showing, measured on the old fade's clock.
    Color current = tintColor();
    if (!useAlpha) target.a = current.a;
    tintFrom = current;
    tintTo = target;
    fadeUnscaled = ignoreTimeScale;
    fadeDuration = std::max(0.0f, duration);
    fadeStart = Now();
}

Color Graphic::tintColor() const {
    if (fadeDuration <= 0) return tintTo;
    auto progress = static_cast<float>((Now() - fadeStart) / fadeDuration);
    return progress >= 1 ? tintTo : Color::Lerp(tintFrom, tintTo, std::clamp(progress, 0.0f, 1.0f));
}

bool Graphic::IsRaycastLocationValid(Vector2) const {
    return true;
}

void Graphic::Render(RenderContext& context) {
    if (const Mask* mask = GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic()) return;
    Color final = colorValue * tintColor();
    final.a *= context.alpha() * CanvasGroup::PendingAlphaOn(gameObject());
    Draw(context, final);
}

} // namespace Quorlan::Tapstride::Engine
