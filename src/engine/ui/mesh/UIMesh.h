#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/Vertex.h"
#include "engine/core/Rect.h"

namespace Quorlan::Tapstride::Engine {

/// Triangles of one UI element in its own space (canvas units, y up), before they are placed in the
/// world and coloured. Texture coordinates run 0..1 with v = 0 at the picture's bottom edge.
struct UIMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Two triangles over `position` showing the part `uv` of the texture.
    void AddQuad(const Rect& position, const Rect& uv);
    [[nodiscard]] bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

} // namespace Quorlan::Tapstride::Engine
