#pragma once

#include "engine/ui/mesh/ImageType.h"
#include "engine/ui/mesh/SpriteBorder.h"
#include "engine/ui/mesh/UIMesh.h"

namespace Quorlan::Tapstride::Engine {

/// The triangles of each kind of image, in the element's own space. Every picture is one whole texture,
/// so texture coordinates run over 0..1.
namespace ImageMeshes {

/// The whole picture stretched over the rectangle.
[[nodiscard]] UIMesh Simple(const Rect& rect);

/// The largest rectangle of the picture's aspect inside `rect`, placed by the pivot (0..1 each way) as
/// the element's own pivot would place it.
[[nodiscard]] Rect PreserveAspect(const Rect& rect, float pictureWidth, float pictureHeight, float pivotX,
                                  float pivotY);

/// Nine slices: corners keep `border` (scaled by `borderScale`), edges stretch one way, the centre both.
/// Borders wider than the rectangle shrink together so they meet. Always 16 vertices; 9 quads with the
/// centre, 8 without.
[[nodiscard]] UIMesh Sliced(const Rect& rect, const SpriteBorder& border, float pictureWidth, float pictureHeight,
                            float borderScale, bool fillCenter);

/// The part of the picture shown at `amount` (0..1). `origin` is the number of an origin of the method's
/// kind (OriginHorizontal, OriginVertical, Origin90, Origin180, Origin360). Radial fills are a fan from
/// the pivot of the sweep (a corner, an edge's midpoint, or the centre), angles taken in the picture's
/// own unit square so that half the amount is half the picture.
[[nodiscard]] UIMesh Filled(const Rect& rect, FillMethod method, int origin, float amount, bool clockwise);

/// The picture repeated over the rectangle as described by `uvRect` (x, y, width, height in picture
/// repeats: (0, 0, 2, 1) shows it twice side by side; moving x scrolls it). Split at every repeat
/// boundary, so each quad's texture coordinates stay within 0..1 and no texture wrapping is needed.
[[nodiscard]] UIMesh Tiled(const Rect& rect, const Rect& uvRect);

} // namespace ImageMeshes

} // namespace Quorlan::Tapstride::Engine
