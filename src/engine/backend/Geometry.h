#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/TextureKey.h"
#include "engine/backend/Vertex.h"
#include "engine/core/Rect.h"

namespace Quorlan::Tapstride::Engine {

/// Indexed triangles in canvas units, drawn with one texture (or none: solid vertex colours).
/// Every image kind (simple, sliced, filled, tiled) reaches the device in this form.
struct Geometry {
    TextureKey texture;
    std::vector<Vertex> vertices;
    /// Three per triangle, into `vertices`.
    std::vector<std::uint32_t> indices;
    /// Canvas rectangle outside which nothing of this command is drawn (scroll views); none = unclipped.
    std::optional<Rect> clip;

    bool operator==(const Geometry&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
