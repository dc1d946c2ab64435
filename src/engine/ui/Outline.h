#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

/// Draws the Text on the same object with an outline, so it reads over busy backgrounds (tap amounts
/// floating over the sneaker). The outline is as thick as the larger component of effectDistance.
class Outline final : public ComponentOf<Outline> {
public:
    [[nodiscard]] Color effectColor() const { return effectColorValue; }
    void effectColor(Color value) { effectColorValue = value; }
    [[nodiscard]] Vector2 effectDistance() const { return effectDistanceValue; }
    void effectDistance(Vector2 value) { effectDistanceValue = value; }
    /// The outline fades with the text's own alpha.
    [[nodiscard]] bool useGraphicAlpha() const { return useGraphicAlphaValue; }
    void useGraphicAlpha(bool value) { useGraphicAlphaValue = value; }

    [[nodiscard]] float width() const;

private:
    Color effectColorValue{0, 0, 0, 0.5f};
    Vector2 effectDistanceValue{1, -1};
    bool useGraphicAlphaValue = true;
};

} // namespace Quorlan::Tapstride::Engine
