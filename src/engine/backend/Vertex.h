#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// One corner of a triangle: canvas position (y up), texture coordinate (0..1, v = 0 at the image's
/// bottom edge) and vertex colour, multiplied with the texture.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;

    bool operator==(const Vertex&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
