/*
 * Builds an image's triangles according to its type and draws them with a texture keyed by sprite
 * path and pixel size. Drawing and alpha hit tests both go through localMesh, which calls Rebuild
 * when the rect, sprite or shape differs from the last build, so setters need only store their
 * values. The sampler for hit tests is shared through the current EngineContext.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/res/Sprite.h"
#include "engine/scene/EngineContext.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ISpriteAlphaSampler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/mesh/ImageMeshes.h"
#include "engine/ui/mesh/MeshPlacement.h"

namespace Quorlan::Tapstride::Engine {

namespace {
struct InstalledSampler {
    const ISpriteAlphaSampler* sampler = nullptr;
};

const ISpriteAlphaSampler*& Sampler() {
    return EngineContext::Current().Get<InstalledSampler>().sampler;
}
} // namespace

void Image::alphaSampler(const ISpriteAlphaSampler* sampler) {
    Sampler() = sampler;
}

void Image::fillAmount(float value) {
    shape.fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!spriteValue) return;
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, spriteValue->width);
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, spriteValue->height);
}

float Image::preferredWidth() const {
    return spriteValue ? spriteValue->width : 0;
}

float Image::preferredHeight() const {
    return spriteValue ? spriteValue->height : 0;
}

Image::MeshInputs Image::CurrentInputs() const {
    return MeshInputs{rectTransform().rect(), spriteValue, shape};
}

// Used for simple and filled meshes; sliced and tiled ones cover the full rect whatever
// preserveAspect says.
Rect Image::DrawnRect(const Rect& rect) const {
    if (!shape.preserveAspect || !spriteValue) return rect;
    Vector2 pivot = rectTransform().pivot();
    return ImageMeshes::PreserveAspect(rect, spriteValue->width, spriteValue->height, pivot.x, pivot.y);
}

void Image::Rebuild(const MeshInputs& inputs) const {
    const Sprite* picture = inputs.sprite;
    // A sliced sprite without a border, a tiled one without a size, or either type without a
    // sprite falls through to the simple quad.
    bool sliced = inputs.shape.type == ImageType::Sliced && picture && !picture->border.IsZero();
    bool tiled = inputs.shape.type == ImageType::Tiled && picture && picture->width > 0 && picture->height > 0;
    if (sliced) {
        mesh = ImageMeshes::Sliced(inputs.rect, picture->border, picture->width, picture->height,
                                   inputs.shape.borderScale, inputs.shape.fillCenter);
    } else if (tiled) {
        // Measured in repeats, not units: a 200 by 100 rect with a 50 by 50 sprite gives 4 by 2,
        // and a border scale of 2 gives 2 by 1.
        Rect repeats{0, 0, inputs.rect.width / (picture->width * inputs.shape.borderScale),
                     inputs.rect.height / (picture->height * inputs.shape.borderScale)};
        mesh = ImageMeshes::Tiled(inputs.rect, repeats);
    } else if (inputs.shape.type == ImageType::Filled) {
        mesh = ImageMeshes::Filled(DrawnRect(inputs.rect), inputs.shape.fillMethod, inputs.shape.fillOrigin,
                                   inputs.shape.fillAmount, inputs.shape.fillClockwise);
    } else {
        mesh = ImageMeshes::Simple(DrawnRect(inputs.rect));
    }
    builtFor = inputs;
    built = true;
}

const UIMesh& Image::localMesh() const {
    MeshInputs inputs = CurrentInputs();
    // The built flag covers the first call, when real inputs could equal the default builtFor
    // although no mesh exists yet.
    if (!built || !(inputs == builtFor)) Rebuild(inputs);
    return mesh;
}

TextureKey Image::textureKey() const {
    if (!spriteValue) return {};
    // Sliced and tiled pictures are cut from the picture at its own size; the others are drawn at the size
    // they are shown, so an SVG stays sharp.
    Vector2 size{spriteValue->width, spriteValue->height};
    // Has to agree with Rebuild, which draws a sliced sprite without a border as a simple quad.
    if (shape.type == ImageType::Simple || shape.type == ImageType::Filled ||
        (shape.type == ImageType::Sliced && spriteValue->border.IsZero())) {
        size = DrawnRect(rectTransform().rect()).size();
    }
    return TextureKey{spriteValue->path, Canvas::PixelsFor(size.x), Canvas::PixelsFor(size.y)};
}

void Image::Draw(RenderContext& context, Color finalColor) {
    const UIMesh& local = localMesh();
    if (local.empty()) return;
    Geometry& geometry = context.AddGeometry();
    geometry.texture = textureKey();
    MeshPlacement::Place(local, rectTransform().localToWorldMatrix(), finalColor, geometry);
}

bool Image::IsRaycastLocationValid(Vector2 canvasPoint) const {
    const ISpriteAlphaSampler* sampler = Sampler();
    if (alphaThreshold <= 0 || !sampler || !spriteValue) return true;
    // Mapping the point through the mesh makes the test follow the slicing, tiling or fill as
    // drawn. A point that lies on no triangle, such as the part a fill leaves out, is a miss.
    auto uv = MeshPlacement::TextureCoordinateAt(localMesh(), rectTransform().InverseTransformPoint(canvasPoint));
    if (!uv) return false;
    auto alpha = sampler->AlphaAt(textureKey(), *uv);
    // The threshold itself is a hit: at 0.5, alpha 0.5 hits and 0.49 does not.
    return !alpha || *alpha >= alphaThreshold;
}

} // namespace Quorlan::Tapstride::Engine
