/*
 * Checks the two calculations that place the 640 x 960 canvas on a screen: fitting it into a
 * window of another shape, and choosing a window size for a display. The first is tested through
 * real pixels: a list is drawn by the software renderer at a given window size, and points just
 * inside and outside the expected canvas edges are read back. The second compares computed sizes
 * with worked values and with the limits they must respect.
 */
#include <gtest/gtest.h>

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareTarget.h"
#include "backends/sdl/WindowSizing.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

// Takes window coordinates with y counted down from the top, so unlike the canvas it needs no
// flip.
Engine::Color32 PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Engine::Color32 color;
    SDL_GetRGBA(pixel, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

// Right and bottom are exclusive: with canvasRight = 820 the last canvas column is 819, and 820 is
// already bar.
struct LetterboxCase {
    int width, height;
    int canvasLeft, canvasTop, canvasRight, canvasBottom; // window pixels the canvas covers
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, CanvasIsFittedCentredAndFlipped) {
    const LetterboxCase& c = GetParam();
    RenderResources resources{std::filesystem::path(TAPSTRIDE_TEST_DATA) / "backends"};
    SoftwareTarget target(c.width, c.height);
    DrawListRenderer renderer(target.renderer(), resources.sprites, resources.fonts);

    // The whole canvas white, and a red square in its bottom-left corner: canvas y points up.
    Engine::DrawList list;
    auto addRect = [&](Engine::Rect rect, Engine::Color32 color) {
        Engine::Geometry& quad = list.AddGeometry();
        quad.vertices = {{{rect.xMin(), rect.yMin()}, {}, color},
                         {{rect.xMax(), rect.yMin()}, {}, color},
                         {{rect.xMax(), rect.yMax()}, {}, color},
                         {{rect.xMin(), rect.yMax()}, {}, color}};
        quad.indices = {0, 1, 2, 0, 2, 3};
    };
    // A blue band reaching far past the canvas on every side: what lies outside is never drawn.
    addRect({-2000, -2000, 4640, 4960}, {0, 0, 255, 255});
    // Drawn over the blue, so blue showing up in a bar can only mean that drawing was not clipped
    // to the canvas.
    addRect({0, 0, 640, 960}, {255, 255, 255, 255});
    addRect({0, 0, 64, 96}, {255, 0, 0, 255});
    renderer.Draw(list, Engine::CanvasScaling::Fit({c.width, c.height}));
    // SDL may hold draw commands back in a batch; without the flush the surface could still show
    // old pixels.
    SDL_RenderFlush(&target.renderer());

    const SDL_Surface& pixels = target.surface();
    constexpr Engine::Color32 Bar{0, 0, 0, 255}, WhiteCanvas{255, 255, 255, 255}, Red{255, 0, 0, 255};
    int middleX = (c.canvasLeft + c.canvasRight) / 2, middleY = (c.canvasTop + c.canvasBottom) / 2;
    EXPECT_EQ(PixelAt(pixels, middleX, middleY), WhiteCanvas);
    EXPECT_EQ(PixelAt(pixels, c.canvasLeft, c.canvasBottom - 1), Red); // bottom-left corner of the canvas
    EXPECT_EQ(PixelAt(pixels, c.canvasRight - 1, c.canvasTop), WhiteCanvas); // top-right corner
    // Without side bars, canvasLeft - 1 would be column -1, outside the surface, so those points
    // are read only where bars exist.
    if (c.canvasLeft > 0) {
        EXPECT_EQ(PixelAt(pixels, c.canvasLeft - 1, middleY), Bar);
        EXPECT_EQ(PixelAt(pixels, c.canvasRight, middleY), Bar);
    }
    if (c.canvasTop > 0) {
        EXPECT_EQ(PixelAt(pixels, middleX, c.canvasTop - 1), Bar);
        EXPECT_EQ(PixelAt(pixels, middleX, c.canvasBottom), Bar);
    }
}

// The smaller of the two ratios sets the scale and the rest is split evenly. At 1000 x 960 the
// scale is 1, leaving 360 columns, 180 on each side. At 320 x 960 it is 0.5, so the canvas is 320
// x 480 with 240 rows above and below.
INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(LetterboxCase{640, 960, 0, 0, 640, 960},     // the reference size
                                           LetterboxCase{1280, 1920, 0, 0, 1280, 1920}, // a HiDPI drawable
                                           LetterboxCase{1000, 960, 180, 0, 820, 960},  // bars at the sides
                                           LetterboxCase{640, 1160, 0, 100, 640, 1060}, // bars above and below
                                           LetterboxCase{320, 960, 0, 240, 320, 720})); // narrow: scaled down

TEST(WindowSizing, LargestPortraitWindowInNinetyPercentOfTheDisplay) {
    struct Case {
        int displayWidth, displayHeight;
        WindowSize expected;
    };
    // Height decides at 1920 x 1080: 90% of 1080 is 972, and two thirds of that is 648. Width
    // decides at 600 x 2000: 540 wide gives 810 high.
    for (const Case& c : {Case{1920, 1080, {648, 972}}, Case{1080, 1920, {972, 1458}}, Case{600, 2000, {540, 810}},
                          Case{10, 10, {6, 9}}}) {
        WindowSize size = FitPortraitWindow(c.displayWidth, c.displayHeight);
        EXPECT_EQ(size, c.expected) << c.displayWidth << "x" << c.displayHeight;
        EXPECT_EQ(size.width * 3, size.height * 2);
        // The tiny margin absorbs the rounding of 0.9, which has no exact binary form.
        EXPECT_LE(size.height, c.displayHeight * 0.9 + 1e-9);
        EXPECT_LE(size.width, c.displayWidth * 0.9 + 1e-9);
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
