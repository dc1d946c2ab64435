/*
 * Checks when two indexed triangles can be read as one upright rectangle with a straight piece of
 * texture. Both tests start from the corners made by Rectangle: the first varies the index order
 * and expects the same result, the second spoils one property at a time and expects an empty one.
 * ReadAxisAlignedQuad gets bare pointers, so the arrays must hold the four corners and six indices
 * it is given here.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "backends/sdl/AxisAlignedQuad.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

constexpr SDL_Color White{255, 255, 255, 255};

/// Corners of the window rectangle (10, 20)-(50, 80) in the order top-left, top-right, bottom-right, bottom-left,
/// with the texture's left half mapped onto it.
std::array<SDL_Vertex, 4> Rectangle() {
    return {{{{10, 20}, White, {0, 0}},
             {{50, 20}, White, {0.5f, 0}},
             {{50, 80}, White, {0.5f, 1}},
             {{10, 80}, White, {0, 1}}}};
}

TEST(AxisAlignedQuad, ReadsTwoTrianglesSharingADiagonalInAnyOrder) {
    auto corners = Rectangle();
    // The first two orders share the diagonal 0-2, with different starting corners and triangle
    // order; the third shares the other diagonal, 1-3.
    for (std::array<std::uint32_t, 6> indices :
         {std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, std::array<std::uint32_t, 6>{2, 3, 0, 1, 2, 0},
          std::array<std::uint32_t, 6>{1, 3, 0, 3, 1, 2}}) {
        auto quad = ReadAxisAlignedQuad(corners.data(), indices.data());
        ASSERT_TRUE(quad) << indices[0] << indices[1] << indices[2];
        EXPECT_FLOAT_EQ(quad->window.x, 10);
        EXPECT_FLOAT_EQ(quad->window.y, 20);
        // The size is the distance between corners: 50 - 10 = 40 wide, and 80 - 20 = 60 high.
        EXPECT_FLOAT_EQ(quad->window.w, 40);
        EXPECT_FLOAT_EQ(quad->window.h, 60);
        EXPECT_FLOAT_EQ(quad->texture.w, 0.5f);
        EXPECT_FLOAT_EQ(quad->texture.h, 1);
    }
}

TEST(AxisAlignedQuad, RefusesWhatABlitCannotDraw) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*change)(std::array<SDL_Vertex, 4>&);
        std::array<std::uint32_t, 6> indices;
    };
    // In the first case the triangles share 0-1, the top side, so they overlap instead of filling
    // the rectangle.
    const Case cases[] = {
        {"shared edge is a side", [](std::array<SDL_Vertex, 4>&) {}, {0, 1, 2, 0, 1, 3}},
        {"same triangle twice", [](std::array<SDL_Vertex, 4>&) {}, {0, 1, 2, 2, 1, 0}},
        {"rotated", [](std::array<SDL_Vertex, 4>& v) { v[1].position.y += 5; }, {0, 1, 2, 0, 2, 3}},
        {"two colours", [](std::array<SDL_Vertex, 4>& v) { v[3].color.g = 0; }, {0, 1, 2, 0, 2, 3}},
        {"mirrored texture",
         [](std::array<SDL_Vertex, 4>& v) {
             // Swapping both the top and the bottom pair keeps the texture straight but makes it
             // run from 0.5 down to 0.
             std::swap(v[0].tex_coord, v[1].tex_coord);
             std::swap(v[3].tex_coord, v[2].tex_coord);
         },
         {0, 1, 2, 0, 2, 3}},
        {"texture not straight", [](std::array<SDL_Vertex, 4>& v) { v[2].tex_coord.y = 0.7f; }, {0, 1, 2, 0, 2, 3}},
        {"degenerate",
         [](std::array<SDL_Vertex, 4>& v) {
             // The bottom corners move onto the top ones, leaving a height of 0.
             v[2].position = v[1].position;
             v[3].position = v[0].position;
         },
         {0, 1, 2, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        // Fresh corners per case keep one change from leaking into the next.
        auto corners = Rectangle();
        c.change(corners);
        EXPECT_FALSE(ReadAxisAlignedQuad(corners.data(), c.indices.data())) << c.what;
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
