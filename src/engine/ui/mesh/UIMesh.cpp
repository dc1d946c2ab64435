/*
 * Appends a textured rectangle to a mesh as four vertices and six indices, leaving earlier
 * contents in place so that quads can accumulate.
 */
#include "engine/ui/mesh/UIMesh.h"

namespace Quorlan::Tapstride::Engine {

void UIMesh::AddQuad(const Rect& position, const Rect& uv) {
    // Read before the vertices are added: with 4 already present, the new indices are 4, 5, 6, 6,
    // 7, 4.
    auto first = static_cast<std::uint32_t>(vertices.size());
    // Bottom-left, top-left, top-right, bottom-right.
    vertices.push_back({{position.xMin(), position.yMin()}, {uv.xMin(), uv.yMin()}, {}});
    vertices.push_back({{position.xMin(), position.yMax()}, {uv.xMin(), uv.yMax()}, {}});
    vertices.push_back({{position.xMax(), position.yMax()}, {uv.xMax(), uv.yMax()}, {}});
    vertices.push_back({{position.xMax(), position.yMin()}, {uv.xMax(), uv.yMin()}, {}});
    for (std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u})
        indices.push_back(first + corner);
}

} // namespace Quorlan::Tapstride::Engine
