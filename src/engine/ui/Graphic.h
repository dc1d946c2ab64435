#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

class CanvasGroup;

/// Base of everything the UI draws (Image, RawImage, Text): a colour, whether it takes pointer hits,
/// and a tint that buttons fade to for their states. Drawn colour = colour x tint, with the alpha of the
/// canvas groups above it.
class Graphic : public Component {
public:
    [[nodiscard]] Color color() const { return colorValue; }
    void color(Color value) { colorValue = value; }
    [[nodiscard]] bool raycastTarget() const { return raycastTargetValue; }
    void raycastTarget(bool value) { raycastTargetValue = value; }

    /// Fades the tint to `target` over `duration` seconds (at once for 0). Without `useAlpha` the tint's
    /// alpha stays as it is.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    /// The tint now, part way through a fade.
    [[nodiscard]] Color tintColor() const;

    /// Whether a pointer at this canvas point, already inside the rect, hits the graphic (an image with an
    /// alpha threshold says no over its transparent pixels).
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 canvasPoint) const;

    void Render(RenderContext& context) override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    /// Emits the draw commands with the final colour.
    virtual void Draw(RenderContext& context, Color finalColor) = 0;

private:
    [[nodiscard]] double Now() const;

    Color colorValue = Color::white();
    bool raycastTargetValue = true;
    Color tintFrom = Color::white();
    Color tintTo = Color::white();
    double fadeStart = 0;
    float fadeDuration = 0;
    bool fadeUnscaled = true;
};

} // namespace Quorlan::Tapstride::Engine
