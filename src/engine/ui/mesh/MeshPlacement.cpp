/*
 * Transforms a mesh's vertices into an output geometry, and answers the reverse question of which
 * texture coordinate lies under a point. The lookup works on the untransformed mesh, so its point
 * must be in the element's own space.
 */
#include "engine/ui/mesh/MeshPlacement.h"

#include <cmath>

namespace Quorlan::Tapstride::Engine::MeshPlacement {

void Place(const UIMesh& mesh, const Affine2D& localToWorld, Color color, Geometry& out) {
    Color32 packed = Color32::From(color);
    out.vertices.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& local = mesh.vertices[i];
        out.vertices[i] = Vertex{localToWorld.TransformPoint(local.position), local.uv, packed};
    }
    // Vertices keep their order, so the indices carry over unchanged.
    out.indices.assign(mesh.indices.begin(), mesh.indices.end());
}

std::optional<Vector2> TextureCoordinateAt(const UIMesh& mesh, Vector2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        Vector2 ab = b.position - a.position;
        Vector2 ac = c.position - a.position;
        Vector2 ap = p - a.position;
        float det = ab.x * ac.y - ab.y * ac.x;
        if (std::fabs(det) < 1e-9f) continue; // a degenerate slice (a zero border) covers nothing
        // Solves ap = s * ab + t * ac. Dividing by the signed determinant makes this work for
        // either winding.
        float s = (ap.x * ac.y - ap.y * ac.x) / det;
        float t = (ab.x * ap.y - ab.y * ap.x) / det;
        constexpr float edge = -1e-4f; // points on a shared edge belong to both triangles
        if (s < edge || t < edge || s + t > 1 - edge) continue;
        // The first matching triangle wins. Vertex a has the remaining weight: s 0.5 and t 0.25
        // leave it 0.25.
        return a.uv + (b.uv - a.uv) * s + (c.uv - a.uv) * t;
    }
    return std::nullopt;
}

} // namespace Quorlan::Tapstride::Engine::MeshPlacement
