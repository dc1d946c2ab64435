/*
 * Checks the vertices, texture coordinates and triangles generated for sliced, filled and tiled
 * images, and the rectangle that keeps a picture's proportions. Expected outlines are written out
 * by hand for a few shapes, while summed triangle areas cover many combinations of settings at
 * once. Coordinates run upwards from the bottom left. Several checks index vertices directly, so
 * the order in which a mesh lists its corners is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/mesh/ImageMeshes.h"

namespace Quorlan::Tapstride::Engine {
namespace {

struct Point {
    float x;
    float y;
};

// Positions of the mesh's vertices, for comparing with expected outlines.
void ExpectPositions(const UIMesh& mesh, const std::vector<Point>& expected) {
    // The sizes must match before the loop indexes both lists. A failed ASSERT only returns from
    // this helper; the calling test carries on.
    ASSERT_EQ(mesh.vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.x, expected[i].x, 1e-3) << "vertex " << i;
        EXPECT_NEAR(mesh.vertices[i].position.y, expected[i].y, 1e-3) << "vertex " << i;
    }
}

float TriangleArea(const UIMesh& mesh) {
    float area = 0;
    // Writing the bound as i + 2 < size keeps the unsigned arithmetic from wrapping on an empty
    // mesh.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // Half the cross product of two edges is the triangle's area. Taking the absolute value
        // makes winding irrelevant, but overlapping triangles are counted twice, so a correct
        // total also speaks against overlap.
        area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                2;
    }
    return area;
}

// With a side of 100, an unscaled texture coordinate is the position divided by 100, and the full
// area is 10000.
const Rect Square{0, 0, 100, 100};

TEST(ImageMeshesTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    // A 40 x 40 picture with 10-unit borders stretched over 100 x 50.
    auto mesh = ImageMeshes::Sliced(Rect{0, 0, 100, 50}, SpriteBorder{10, 10, 10, 10}, 40, 40, 1, true);
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // Four by four shared vertices form nine quads of six indices each, 54 in all. Leaving out the
    // centre quad makes it 48.
    EXPECT_EQ(mesh.indices.size(), 54u);
    const float xs[] = {0, 10, 90, 100};
    const float ys[] = {0, 10, 40, 50};
    // Texture cuts come from the picture, not the rectangle: 10 / 40 = 0.25 and 30 / 40 = 0.75,
    // however far the middle is stretched.
    const float us[] = {0, 0.25f, 0.75f, 1};
    const float vs[] = {0, 0.25f, 0.75f, 1};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const auto& vertex = mesh.vertices[row * 4 + column];
            EXPECT_FLOAT_EQ(vertex.position.x, xs[column]);
            EXPECT_FLOAT_EQ(vertex.position.y, ys[row]);
            EXPECT_FLOAT_EQ(vertex.uv.x, us[column]);
            EXPECT_FLOAT_EQ(vertex.uv.y, vs[row]);
        }
    }
    EXPECT_FLOAT_EQ(TriangleArea(mesh), 5000);

    auto hollow = ImageMeshes::Sliced(Rect{0, 0, 100, 50}, SpriteBorder{10, 10, 10, 10}, 40, 40, 1, false);
    EXPECT_EQ(hollow.indices.size(), 48u);
    // The missing centre runs from 10 to 90 across and 10 to 40 up, so 80 x 30 = 2400 is taken
    // from 5000.
    EXPECT_FLOAT_EQ(TriangleArea(hollow), 5000 - 80 * 30);
}

TEST(ImageMeshesTest, SlicedBordersShrinkTogetherWhenTheRectIsTooSmall) {
    auto mesh = ImageMeshes::Sliced(Rect{0, 0, 10, 100}, SpriteBorder{10, 0, 30, 0}, 40, 40, 1, true);
    // Borders of 10 and 30 need 40 units but only 10 are available, so both shrink to a quarter:
    // 2.5 on the left and 7.5 on the right. The two inner columns therefore meet at 2.5.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 2.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 2.5f);
    // The texture still shows the whole border: only positions are squeezed.
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 0.25f);
    auto scaled = ImageMeshes::Sliced(Square, SpriteBorder{10, 10, 10, 10}, 40, 40, 2, true);
    // The scale argument of 2 doubles the border on screen, from 10 to 20 units.
    EXPECT_FLOAT_EQ(scaled.vertices[1].position.x, 20);
}

TEST(ImageMeshesTest, LinearFillsGrowFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Rect covered;
    };
    // An amount of 0.3 covers 30 units of the square. Fills from the right or the top therefore
    // begin at 100 - 30 = 70 and run to the far edge.
    const Case cases[] = {
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Left), {0, 0, 30, 100}},
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Right), {70, 0, 30, 100}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Bottom), {0, 0, 100, 30}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Top), {0, 70, 100, 30}},
    };
    for (const auto& c : cases) {
        auto mesh = ImageMeshes::Filled(Square, c.method, c.origin, 0.3f, true);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        // Bottom-left and top-right corners, with the texture cut at the same place.
        EXPECT_NEAR(mesh.vertices[0].position.x, c.covered.xMin(), 1e-4);
        EXPECT_NEAR(mesh.vertices[0].position.y, c.covered.yMin(), 1e-4);
        EXPECT_NEAR(mesh.vertices[2].position.x, c.covered.xMax(), 1e-4);
        EXPECT_NEAR(mesh.vertices[2].position.y, c.covered.yMax(), 1e-4);
        // The texture is cut rather than squeezed: a fill from the right starts at u = 0.7, the
        // same fraction as its position.
        EXPECT_NEAR(mesh.vertices[0].uv.x, c.covered.xMin() / 100, 1e-4);
        EXPECT_NEAR(mesh.vertices[2].uv.y, c.covered.yMax() / 100, 1e-4);
    }
}

// The first vertex is the point the sweep turns about. The others follow the square's edge in
// sweep order: the start, each corner passed on the way, then the end. Without the corners, the
// triangles would cut across the square instead of filling it.
TEST(ImageMeshesTest, RadialFillsSweepFromTheirOriginAndPassTheCorners) {
    // 360 from the bottom, clockwise, a quarter: down to the left past the bottom-left corner.
    ExpectPositions(ImageMeshes::Filled(Square, FillMethod::Radial360, 0, 0.25f, true),
                    {{50, 50}, {50, 0}, {0, 0}, {0, 50}});
    // Anticlockwise the same quarter goes to the right.
    ExpectPositions(ImageMeshes::Filled(Square, FillMethod::Radial360, 0, 0.25f, false),
                    {{50, 50}, {50, 0}, {100, 0}, {100, 50}});
    // 180 from the bottom edge, clockwise, half: from the left edge over the top-left corner to the top.
    ExpectPositions(ImageMeshes::Filled(Square, FillMethod::Radial180, 0, 0.5f, true),
                    {{50, 0}, {0, 0}, {0, 100}, {50, 100}});
    // 90 from the bottom-left corner, clockwise, half: from the top edge to the far corner.
    ExpectPositions(ImageMeshes::Filled(Square, FillMethod::Radial90, 0, 0.5f, true), {{0, 0}, {0, 100}, {100, 100}});
    // 90 from the top-right corner, anticlockwise, a third of the way: from the top edge down 30 degrees.
    auto third =
        ImageMeshes::Filled(Square, FillMethod::Radial90, static_cast<int>(Origin90::TopRight), 1.0f / 3, false);
    // A third of 90 degrees is 30. Across 100 units the swept edge drops 100 * tan(30°), about
    // 57.7, and so meets the left side near y = 42.3.
    ExpectPositions(third, {{100, 100}, {0, 100}, {0, 100 - 100 * std::tan(3.14159265f / 6)}});
}

TEST(ImageMeshesTest, RadialFillAreaFollowsTheAmount) {
    for (auto method : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                EXPECT_TRUE(ImageMeshes::Filled(Square, method, origin, 0, clockwise).empty());
                EXPECT_NEAR(TriangleArea(ImageMeshes::Filled(Square, method, origin, 1, clockwise)), 10000, 0.5);
                // Half a sweep covers half the square for every method and origin here, because
                // the square is symmetric about the halfway line. That gives one expected area
                // without listing outlines.
                EXPECT_NEAR(TriangleArea(ImageMeshes::Filled(Square, method, origin, 0.5f, clockwise)), 5000, 0.5)
                    << static_cast<int>(method) << " origin " << origin;
            }
        }
    }
    // The centre, the start, four corners and the end make seven; the end lies on the start but is
    // a vertex of its own.
    EXPECT_EQ(ImageMeshes::Filled(Square, FillMethod::Radial360, 0, 1, true).vertices.size(), 7u);
}

TEST(ImageMeshesTest, TiledSplitsAtEveryRepeatSoTextureCoordinatesStayInRange) {
    // One and a half repeats, scrolled by half a picture, over 300 units.
    auto mesh = ImageMeshes::Tiled(Rect{0, 0, 300, 100}, Rect{0.5f, 0, 1.5f, 1});
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 0);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 100);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 1);
    EXPECT_FLOAT_EQ(mesh.vertices[4].position.x, 100);
    EXPECT_FLOAT_EQ(mesh.vertices[6].position.x, 300);
    // At x = 100 the first quad ends with u = 1 and the second begins with u = 0. One shared
    // vertex could not hold both values, hence eight vertices instead of six.
    EXPECT_FLOAT_EQ(mesh.vertices[4].uv.x, 0);
    EXPECT_FLOAT_EQ(mesh.vertices[6].uv.x, 1);
    // Starts below zero and above one are folded back too: here u spans -0.25 to 2.75 and v spans
    // 3.5 to 5.
    for (const auto& vertex : ImageMeshes::Tiled(Square, Rect{-0.25f, 3.5f, 3, 1.5f}).vertices) {
        EXPECT_GE(vertex.uv.x, 0);
        EXPECT_LE(vertex.uv.x, 1);
        EXPECT_GE(vertex.uv.y, 0);
        EXPECT_LE(vertex.uv.y, 1);
    }
    // A texture rectangle of zero width yields an empty mesh, not a collapsed quad.
    EXPECT_TRUE(ImageMeshes::Tiled(Square, Rect{0, 0, 0, 1}).empty());
}

TEST(ImageMeshesTest, PreserveAspectFitsInsideAndPlacesByPivot) {
    // The 200 x 100 picture is halved to fit the width, leaving 50 units of height; a pivot of 0.5
    // puts 25 of them below.
    EXPECT_EQ(ImageMeshes::PreserveAspect(Square, 200, 100, 0.5f, 0.5f), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(ImageMeshes::PreserveAspect(Square, 100, 200, 0, 0), (Rect{0, 0, 50, 100}));
    // Fitting 100 x 200 leaves 50 units of width, and a pivot of 1 moves the picture past all of
    // them.
    EXPECT_EQ(ImageMeshes::PreserveAspect(Square, 100, 200, 1, 1), (Rect{50, 0, 50, 100}));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
