#pragma once

#include <optional>

#include "engine/backend/Geometry.h"
#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/ui/mesh/UIMesh.h"

namespace Quorlan::Tapstride::Engine {

/// Moving an element's own-space mesh onto the canvas, and reading it back at a point.
namespace MeshPlacement {

/// Fills `out` (its buffers reused) with the mesh placed by `localToWorld` in one colour.
void Place(const UIMesh& mesh, const Affine2D& localToWorld, Color color, Geometry& out);

/// The texture coordinate under an own-space point, interpolated in the triangle that holds it; none
/// when no triangle does (outside a partial fill, say).
[[nodiscard]] std::optional<Vector2> TextureCoordinateAt(const UIMesh& mesh, Vector2 localPoint);

} // namespace MeshPlacement

} // namespace Quorlan::Tapstride::Engine
