/*
 * Builds the vertex and index lists that draw an image in its rectangle: stretched, nine-sliced,
 * partly filled or repeated. Partial fills are worked out in the picture's unit square, where a
 * point is also its own texture coordinate, and only then mapped to the rectangle, so the picture
 * stays in place while more of it is revealed. Radial fills go through a chain of helpers that
 * pick the sweep, find where its rays leave the square and collect the corners between them.
 * Vertex colours are left at their default here.
 */
#include "engine/ui/mesh/ImageMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Quorlan::Tapstride::Engine::ImageMeshes {

namespace {

constexpr Rect WholeTexture{0, 0, 1, 1};

// A point of the picture's unit square placed in the rectangle; the unit point is its texture coordinate.
Vertex FromUnit(const Rect& rect, Vector2 unit) {
    return Vertex{{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height}, unit, {}};
}

// A part of the unit square: positions placed in the rectangle, texture coordinates read off the square.
void AddUnitQuad(UIMesh& mesh, const Rect& rect, const Rect& unit) {
    Rect position{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height, unit.width * rect.width,
                  unit.height * rect.height};
    mesh.AddQuad(position, unit);
}

// Angles are in degrees, anticlockwise from the positive x axis with y up. The total is the
// unsigned extent at a full amount; the direction is applied by the caller.
struct Sweep {
    Vector2 center;
    float startDegrees;
    float totalDegrees;
};

Sweep RadialSweep(FillMethod method, int origin, bool clockwise) {
    struct Pivot {
        Vector2 center;
        float inwardDegrees; // the direction into the picture, halfway through the sweep
    };
    if (method == FillMethod::Radial360) {
        // The order here differs from the edges table below: 1 means Right for a full circle but
        // Left for a half one.
        constexpr std::array<float, 4> starts{270, 0, 90, 180}; // Bottom, Right, Top, Left
        return Sweep{{0.5f, 0.5f}, starts[static_cast<std::size_t>(origin) % 4], 360};
    }
    // Entries follow the numbering of Origin90, and those of the edges table Origin180, so
    // reordering either enum means reordering its table.
    static constexpr std::array<Pivot, 4> corners{Pivot{{0, 0}, 45}, Pivot{{0, 1}, 315}, Pivot{{1, 1}, 225},
                                                  Pivot{{1, 0}, 135}};
    static constexpr std::array<Pivot, 4> edges{Pivot{{0.5f, 0}, 90}, Pivot{{0, 0.5f}, 0}, Pivot{{0.5f, 1}, 270},
                                                Pivot{{1, 0.5f}, 180}};
    // The remainder keeps the index inside the table for whatever origin is passed: 5 reads entry
    // 1.
    const Pivot& pivot = (method == FillMethod::Radial90 ? corners : edges)[static_cast<std::size_t>(origin) % 4];
    float total = method == FillMethod::Radial90 ? 90.0f : 180.0f;
    // Clockwise sweeps start on the anticlockwise side of the inward direction, and the reverse.
    float start = clockwise ? pivot.inwardDegrees + total / 2 : pivot.inwardDegrees - total / 2;
    return Sweep{pivot.center, start, total};
}

float ToRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Where a ray from inside (or on the edge of) the unit square leaves it.
Vector2 ExitPoint(Vector2 from, float degrees) {
    float dx = std::cos(ToRadians(degrees));
    float dy = std::sin(ToRadians(degrees));
    // The cosine of 90 degrees comes out as a tiny non-zero float. Without this threshold, a ray
    // going straight up the left edge could count as leaving through that edge at distance 0 and
    // never reach the top.
    constexpr float tiny = 1e-6f;
    float t = 1e9f;
    // Each side the ray heads towards gives a distance, and the nearest one is where it leaves the
    // square.
    if (dx > tiny) t = std::min(t, (1 - from.x) / dx);
    if (dx < -tiny) t = std::min(t, -from.x / dx);
    if (dy > tiny) t = std::min(t, (1 - from.y) / dy);
    if (dy < -tiny) t = std::min(t, -from.y / dy);
    // Clamping removes the rounding error, so texture coordinates stay within 0..1.
    return {std::clamp(from.x + t * dx, 0.0f, 1.0f), std::clamp(from.y + t * dy, 0.0f, 1.0f)};
}

// Builds a fan from the sweep's centre through the start point, the corners passed and the end
// point. The corners are needed because a straight line between two exit points would cut them
// off. A full Radial360 passes all four, giving 7 vertices and 5 triangles.
UIMesh RadialFill(const Rect& rect, FillMethod method, int origin, float amount, bool clockwise) {
    Sweep sweep = RadialSweep(method, origin, clockwise);
    float direction = clockwise ? -1.0f : 1.0f;
    float swept = amount * sweep.totalDegrees;

    // The square's corners the sweep passes, in the order it passes them.
    std::vector<std::pair<float, Vector2>> passed;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        Vector2 offset = corner - sweep.center;
        // For a corner origin the centre is itself a corner: it has no direction and is already
        // the fan's hub.
        if (offset.sqrMagnitude() < 1e-12f) continue;
        float degrees = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
        // How far into the sweep the corner lies, in the sweep's own direction. fmod keeps the
        // sign of its first operand, so two whole turns are added first to make it positive:
        // clockwise from 270, the corner at -135 gives 405 + 720, which reduces to 45.
        float along = std::fmod((degrees - sweep.startDegrees) * direction + 720.0f, 360.0f);
        // The margin drops corners that coincide with the start or end, since those points are
        // added separately and would otherwise produce empty triangles.
        if (along > 1e-4f && along < swept - 1e-4f) passed.emplace_back(along, corner);
    }
    // The loop above visits corners in a fixed order, but the fan must meet them in sweep order or
    // its triangles would overlap.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    UIMesh mesh;
    mesh.vertices.push_back(FromUnit(rect, sweep.center));
    mesh.vertices.push_back(FromUnit(rect, ExitPoint(sweep.center, sweep.startDegrees)));
    for (const auto& [along, corner] : passed)
        mesh.vertices.push_back(FromUnit(rect, corner));
    mesh.vertices.push_back(FromUnit(rect, ExitPoint(sweep.center, sweep.startDegrees + direction * swept)));
    for (std::uint32_t i = 1; i + 1 < mesh.vertices.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0u, i, i + 1});
    }
    return mesh;
}

// Splits [from, to) at whole numbers: the pieces of a repeated picture along one axis.
std::vector<std::pair<float, float>> RepeatPieces(float from, float to) {
    // A scrolled background repeats a handful of times; the cap keeps a wild uvRect from flooding the frame.
    constexpr std::size_t MaxPieces = 256;
    std::vector<std::pair<float, float>> pieces;
    float at = from;
    while (at < to && pieces.size() < MaxPieces) {
        // From 0.25 to 2.25 the pieces are 0.25 to 1, 1 to 2 and 2 to 2.25. Slivers left by
        // rounding are dropped.
        float next = std::min(std::floor(at) + 1.0f, to);
        if (next - at > 1e-6f) pieces.emplace_back(at, next);
        at = next;
    }
    return pieces;
}

} // namespace

UIMesh Simple(const Rect& rect) {
    UIMesh mesh;
    mesh.AddQuad(rect, WholeTexture);
    return mesh;
}

Rect PreserveAspect(const Rect& rect, float pictureWidth, float pictureHeight, float pivotX, float pivotY) {
    // Without positive sizes there is no aspect to keep, and the rectangle comes back unchanged.
    if (pictureWidth <= 0 || pictureHeight <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float pictureAspect = pictureWidth / pictureHeight;
    Rect fitted = rect;
    // A relatively wider picture keeps the full width and loses height, otherwise the reverse. A
    // 2:1 picture in a 100 by 100 rectangle becomes 100 by 50, raised by 25 with pivotY at 0.5.
    if (pictureAspect > rect.width / rect.height) {
        fitted.height = rect.width / pictureAspect;
        fitted.y = rect.y + (rect.height - fitted.height) * pivotY;
    } else {
        fitted.width = rect.height * pictureAspect;
        fitted.x = rect.x + (rect.width - fitted.width) * pivotX;
    }
    return fitted;
}

UIMesh Sliced(const Rect& rect, const SpriteBorder& border, float pictureWidth, float pictureHeight, float borderScale,
              bool fillCenter) {
    float left = border.left * borderScale;
    float right = border.right * borderScale;
    float bottom = border.bottom * borderScale;
    float top = border.top * borderScale;
    // Both sides shrink by the same factor, which keeps their proportion: 30 and 30 in a width of
    // 40 become 20 and 20, leaving the middle column with no width.
    if (left + right > rect.width && left + right > 0) {
        float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const std::array<float, 4> xs{rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const std::array<float, 4> ys{rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture cuts use the unscaled border, so borderScale changes how large the corners are drawn
    // but not which part of the picture they show. With no picture size, the cuts fall back to 0
    // and 1.
    const std::array<float, 4> us{0, pictureWidth > 0 ? border.left / pictureWidth : 0,
                                  pictureWidth > 0 ? 1 - border.right / pictureWidth : 1, 1};
    const std::array<float, 4> vs{0, pictureHeight > 0 ? border.bottom / pictureHeight : 0,
                                  pictureHeight > 0 ? 1 - border.top / pictureHeight : 1, 1};

    UIMesh mesh;
    // Neighbouring slices share the vertices of this 4 by 4 grid, stored row by row from the
    // bottom; that is why the vertex above is 4 further on.
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            mesh.vertices.push_back(Vertex{{xs[column], ys[row]}, {us[column], vs[row]}, {}});
        }
    }
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            std::uint32_t bottomLeft = row * 4 + column;
            std::uint32_t topLeft = bottomLeft + 4;
            // Same corner order as UIMesh::AddQuad; the centre slice gives 5, 9, 10, 10, 6, 5.
            mesh.indices.insert(mesh.indices.end(),
                                {bottomLeft, topLeft, topLeft + 1, topLeft + 1, bottomLeft + 1, bottomLeft});
        }
    }
    return mesh;
}

UIMesh Filled(const Rect& rect, FillMethod method, int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    UIMesh mesh;
    // An empty mesh, not a quad without area.
    if (amount <= 0) return mesh;
    switch (method) {
    case FillMethod::Horizontal:
        // Any other number fills from the left. From the right, an amount of 0.25 shows the unit
        // square from x 0.75 to 1.
        if (origin == static_cast<int>(OriginHorizontal::Right)) {
            AddUnitQuad(mesh, rect, Rect{1 - amount, 0, amount, 1});
        } else {
            AddUnitQuad(mesh, rect, Rect{0, 0, amount, 1});
        }
        return mesh;
    case FillMethod::Vertical:
        if (origin == static_cast<int>(OriginVertical::Top)) {
            AddUnitQuad(mesh, rect, Rect{0, 1 - amount, 1, amount});
        } else {
            AddUnitQuad(mesh, rect, Rect{0, 0, 1, amount});
        }
        return mesh;
    default: return RadialFill(rect, method, origin, amount, clockwise);
    }
}

UIMesh Tiled(const Rect& rect, const Rect& uvRect) {
    UIMesh mesh;
    // Also protects the divisions by the width and height below.
    if (uvRect.width <= 0 || uvRect.height <= 0) return mesh;
    auto columns = RepeatPieces(uvRect.xMin(), uvRect.xMax());
    auto rows = RepeatPieces(uvRect.yMin(), uvRect.yMax());
    // Maps picture repeats to the rectangle: with a uvRect from 0.25 to 2.25 over a width of 200,
    // the boundaries at 1 and 2 land 75 and 175 in.
    auto toX = [&](float u) { return rect.x + (u - uvRect.x) / uvRect.width * rect.width; };
    auto toY = [&](float v) { return rect.y + (v - uvRect.y) / uvRect.height * rect.height; };
    for (const auto& [bottom, top] : rows) {
        float rowBase = std::floor(bottom);
        for (const auto& [left, right] : columns) {
            // Taken from the piece's start, not its end, so the piece from 1 to 2 reads 0 to 1;
            // for negative scrolls, floor turns -0.25 to 0 into 0.75 to 1.
            float columnBase = std::floor(left);
            mesh.AddQuad(Rect::MinMax({toX(left), toY(bottom)}, {toX(right), toY(top)}),
                         Rect::MinMax({left - columnBase, bottom - rowBase}, {right - columnBase, top - rowBase}));
        }
    }
    return mesh;
}

} // namespace Quorlan::Tapstride::Engine::ImageMeshes
