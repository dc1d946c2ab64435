#pragma once

#include <utility>

#include "engine/core/Rect.h"
#include "engine/res/SpriteHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/mesh/UIMesh.h"

namespace Quorlan::Tapstride::Engine {

struct Sprite;

/// A texture shown through a rectangle of texture space: uvRect (x, y, width, height in repeats of the
/// picture) picks what part fills the element, so moving its x scrolls a background endlessly.
class RawImage final : public ComponentOf<RawImage, Graphic> {
public:
    [[nodiscard]] const Sprite* texture() const { return textureValue; }
    void texture(SpriteHandle value) { textureValue = std::move(value); }
    [[nodiscard]] Rect uvRect() const { return uvRectValue; }
    void uvRect(Rect value) { uvRectValue = value; }

    /// Sizes the rect to the texture's natural size.
    void SetNativeSize();

protected:
    void Draw(RenderContext& context, Color finalColor) override;

private:
    SpriteHandle textureValue;
    Rect uvRectValue{0, 0, 1, 1};

    Rect builtRect;
    Rect builtUv;
    UIMesh mesh;
    bool built = false;
};

} // namespace Quorlan::Tapstride::Engine
