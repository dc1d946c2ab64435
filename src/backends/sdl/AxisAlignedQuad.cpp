#include "backends/sdl/AxisAlignedQuad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

constexpr float Tolerance = 1e-3f; // pixels and texture fractions: far below what a blit can show

bool Near(float a, float b) {
    return std::fabs(a - b) <= Tolerance;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

std::optional<AxisAlignedQuad> ReadAxisAlignedQuad(const SDL_Vertex* vertices, const std::uint32_t* indices) {
    // The two corners the triangles share must be opposite corners (the diagonal), and the two
    // others the remaining pair; then the triangles tile the rectangle without overlapping.
    std::array<std::uint32_t, 3> first{indices[0], indices[1], indices[2]};
    std::array<std::uint32_t, 3> second{indices[3], indices[4], indices[5]};
    std::array<std::uint32_t, 2> shared{};
    int sharedCount = 0;
    std::uint32_t onlyFirst = 0, onlySecond = 0;
    for (std::uint32_t index : first) {
        if (std::find(second.begin(), second.end(), index) != second.end()) {
            if (sharedCount == 2) {
                return std::nullopt; // the same triangle twice
            }
            shared[static_cast<std::size_t>(sharedCount++)] = index;
        } else {
            onlyFirst = index;
        }
    }
    if (sharedCount != 2) {
        return std::nullopt;
    }
    for (std::uint32_t index : second) {
        if (index != shared[0] && index != shared[1]) {
            onlySecond = index;
        }
    }

    const SDL_Vertex& a = vertices[shared[0]];
    const SDL_Vertex& c = vertices[shared[1]];
    const SDL_Vertex& b = vertices[onlyFirst];
    const SDL_Vertex& d = vertices[onlySecond];
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) {
        return std::nullopt;
    }
    // a and c are opposite corners; b and d each share x with one of them and y with the other.
    auto isCorner = [&](const SDL_Vertex& v) {
        bool xWithA = Near(v.position.x, a.position.x) && Near(v.position.y, c.position.y) &&
                      Near(v.tex_coord.x, a.tex_coord.x) && Near(v.tex_coord.y, c.tex_coord.y);
        bool xWithC = Near(v.position.x, c.position.x) && Near(v.position.y, a.position.y) &&
                      Near(v.tex_coord.x, c.tex_coord.x) && Near(v.tex_coord.y, a.tex_coord.y);
        return xWithA || xWithC;
    };
    bool diagonal = !Near(a.position.x, c.position.x) && !Near(a.position.y, c.position.y);
    bool othersDiffer = !Near(b.position.x, d.position.x) || !Near(b.position.y, d.position.y);
    if (!diagonal || !othersDiffer || !isCorner(b) || !isCorner(d)) {
        return std::nullopt;
    }

    const SDL_Vertex& left = a.position.x < c.position.x ? a : c;
    const SDL_Vertex& right = a.position.x < c.position.x ? c : a;
    const SDL_Vertex& top = a.position.y < c.position.y ? a : c;
    const SDL_Vertex& bottom = a.position.y < c.position.y ? c : a;
    // A mirrored mapping (texture running right to left or bottom to top) is not a plain copy.
    if (right.tex_coord.x < left.tex_coord.x - Tolerance || bottom.tex_coord.y < top.tex_coord.y - Tolerance) {
        return std::nullopt;
    }
    AxisAlignedQuad quad;
    quad.window = {left.position.x, top.position.y, right.position.x - left.position.x,
                   bottom.position.y - top.position.y};
    quad.texture = {left.tex_coord.x, top.tex_coord.y, right.tex_coord.x - left.tex_coord.x,
                    bottom.tex_coord.y - top.tex_coord.y};
    quad.color = a.color;
    return quad;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
