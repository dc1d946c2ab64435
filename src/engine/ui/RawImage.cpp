/*
 * Draws the element as one mesh, tiled through uvRect when a texture is set and a plain rectangle
 * otherwise. The mesh stays in the element's own space and is placed by the world matrix on each
 * draw, so moving, rotating or recolouring it needs no new mesh.
 */
#include "engine/ui/RawImage.h"

#include "engine/res/Sprite.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/mesh/ImageMeshes.h"
#include "engine/ui/mesh/MeshPlacement.h"

namespace Quorlan::Tapstride::Engine {

void RawImage::SetNativeSize() {
    if (!textureValue) return;
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, textureValue->width);
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, textureValue->height);
}

void RawImage::Draw(RenderContext& context, Color finalColor) {
    Rect rect = rectTransform().rect();
    // built starts false, so the first draw makes the mesh; later draws make it again only when
    // the rect or uvRect differs.
    if (!built || !(rect == builtRect) || !(uvRectValue == builtUv)) {
        mesh = textureValue ? ImageMeshes::Tiled(rect, uvRectValue) : ImageMeshes::Simple(rect);
        builtRect = rect;
        builtUv = uvRectValue;
        built = true;
    }
    if (mesh.empty()) return;
    Geometry& geometry = context.AddGeometry();
    if (textureValue) {
        // The picture repeats at its own size, so that is the size to rasterise it at.
        geometry.texture = TextureKey{textureValue->path, Canvas::PixelsFor(textureValue->width),
                                      Canvas::PixelsFor(textureValue->height)};
    }
    MeshPlacement::Place(mesh, rectTransform().localToWorldMatrix(), finalColor, geometry);
}

} // namespace Quorlan::Tapstride::Engine
