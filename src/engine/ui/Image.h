#pragma once

#include <utility>

#include "engine/backend/Geometry.h"
#include "engine/res/SpriteHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/mesh/ImageType.h"
#include "engine/ui/mesh/UIMesh.h"

namespace Quorlan::Tapstride::Engine {

class ISpriteAlphaSampler;
struct Sprite;

/// A picture on the canvas: stretched (simple), nine-sliced, tiled at its natural size, or filled
/// part way (bars, radial timers). Without a sprite it is a rectangle of its colour.
class Image final : public ComponentOf<Image, Graphic>, public ILayoutElement {
public:
    using Type = ImageType;

    [[nodiscard]] const Sprite* sprite() const { return spriteValue; }
    void sprite(SpriteHandle value) { spriteValue = std::move(value); }
    [[nodiscard]] ImageType type() const { return shape.type; }
    void type(ImageType value) { shape.type = value; }
    [[nodiscard]] bool preserveAspect() const { return shape.preserveAspect; }
    void preserveAspect(bool value) { shape.preserveAspect = value; }
    [[nodiscard]] bool fillCenter() const { return shape.fillCenter; }
    void fillCenter(bool value) { shape.fillCenter = value; }
    [[nodiscard]] FillMethod fillMethod() const { return shape.fillMethod; }
    void fillMethod(FillMethod value) { shape.fillMethod = value; }
    /// 0..1; values outside are clamped.
    [[nodiscard]] float fillAmount() const { return shape.fillAmount; }
    void fillAmount(float value);
    [[nodiscard]] bool fillClockwise() const { return shape.fillClockwise; }
    void fillClockwise(bool value) { shape.fillClockwise = value; }
    /// The number of an origin of the fill method's kind (OriginHorizontal, Origin90, ...).
    [[nodiscard]] int fillOrigin() const { return shape.fillOrigin; }
    void fillOrigin(int value) { shape.fillOrigin = value; }
    /// Scales the nine-slice borders (2 draws them twice as thick) and the tile size.
    [[nodiscard]] float pixelsPerUnitMultiplier() const { return shape.borderScale; }
    void pixelsPerUnitMultiplier(float value) { shape.borderScale = value > 0 ? value : 1; }
    /// Pointers hit only where the picture's alpha is at least this; 0 hits the whole rect.
    [[nodiscard]] float alphaHitTestMinimumThreshold() const { return alphaThreshold; }
    void alphaHitTestMinimumThreshold(float value) { alphaThreshold = value; }

    /// Sizes the rect to the sprite's natural size.
    void SetNativeSize();
    /// The sprite's natural size (0 without a sprite).
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float preferredHeight() const override;

    /// The device's picture reader for alpha hit tests; with none, thresholds are not checked.
    static void alphaSampler(const ISpriteAlphaSampler* sampler);

    [[nodiscard]] bool IsRaycastLocationValid(Vector2 canvasPoint) const override;

    /// The element's triangles in its own space, as last built (tests and hit tests read them).
    [[nodiscard]] const UIMesh& localMesh() const;
    /// The texture the image draws with: the sprite at the pixel size it appears, or none.
    [[nodiscard]] TextureKey textureKey() const;

protected:
    void Draw(RenderContext& context, Color finalColor) override;

private:
    /// How the picture covers the rect: everything but the rect and the sprite that the mesh depends on.
    struct Shape {
        ImageType type = ImageType::Simple;
        bool preserveAspect = false;
        bool fillCenter = true;
        FillMethod fillMethod = FillMethod::Radial360;
        float fillAmount = 1;
        bool fillClockwise = true;
        int fillOrigin = 0;
        float borderScale = 1;
        bool operator==(const Shape&) const = default;
    };
    struct MeshInputs {
        Rect rect;
        const Sprite* sprite = nullptr;
        Shape shape;
        bool operator==(const MeshInputs&) const = default;
    };
    [[nodiscard]] MeshInputs CurrentInputs() const;
    [[nodiscard]] Rect DrawnRect(const Rect& rect) const;
    void Rebuild(const MeshInputs& inputs) const;

    SpriteHandle spriteValue;
    Shape shape;
    float alphaThreshold = 0;

    // The mesh is rebuilt only when something it depends on changed; a still screen reuses it.
    mutable MeshInputs builtFor;
    mutable UIMesh mesh;
    mutable bool built = false;
};

} // namespace Quorlan::Tapstride::Engine
