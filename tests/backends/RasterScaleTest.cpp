/*
 * Follows what a DrawListRenderer keeps between draws: the sprite textures and text rasters made
 * for one scale, and when they are replaced. The tests draw the same small list at several scales
 * and read the byte and raster counters after each step, so the order of the draws is part of what
 * is tested. The last test covers partial redraw, comparing a picture updated only in its changed
 * area with one drawn in full. Each test creates its own renderers, which start with empty caches.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareTarget.h"
#include "engine/backend/DrawList.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

const std::filesystem::path TestData = std::filesystem::path(TAPSTRIDE_TEST_DATA) / "backends";

/// One 128 x 128 sprite at `offset`, and a line of text.
Engine::DrawList Badge(const std::string& label = "$12", Engine::Vector2 offset = {}) {
    Engine::DrawList list;
    Engine::Geometry& g = list.AddGeometry();
    g.texture = {"badge.svg", 128, 128};
    const Engine::Color32 white{255, 255, 255, 255};
    // The offset moves the sprite alone; the text keeps its place, so the two can be changed
    // independently.
    g.vertices = {{offset, {0, 0}, white},
                  {offset + Engine::Vector2{128, 0}, {1, 0}, white},
                  {offset + Engine::Vector2{128, 128}, {1, 1}, white},
                  {offset + Engine::Vector2{0, 128}, {0, 1}, white}};
    g.indices = {0, 1, 2, 0, 2, 3};
    Engine::TextLine& text = list.AddText();
    text.font = "RobotoSlab-Regular";
    text.pixelSize = 30;
    text.text = label;
    text.position = {10, 900};
    return list;
}

Engine::CanvasScaling At(float scale) {
    // Scale 1 gives the 640 x 960 reference size, and scale 2 gives 1280 x 1920, which fills the
    // fixture's target exactly.
    return Engine::CanvasScaling::Fit({static_cast<int>(640 * scale), static_cast<int>(960 * scale)});
}

struct RasterScaleTest : ::testing::Test {
    RenderResources resources{TestData};
    SoftwareTarget target{1280, 1920};
};

TEST_F(RasterScaleTest, ADecodedSpriteIsLetGoOnceItIsATexture) {
    DrawListRenderer drawer(target.renderer(), resources.sprites, resources.fonts);
    drawer.Draw(Badge(), At(1));
    // Four bytes for each of 128 x 128 pixels, 65536 in all. The exact match shows that text
    // rasters are not part of this figure.
    EXPECT_EQ(drawer.textureBytes(), 128u * 128 * 4);
    EXPECT_EQ(resources.sprites.HeldBytes(), 0u);
    drawer.Draw(Badge(), At(1));
    EXPECT_EQ(resources.sprites.LoadCount(), 1u) << "the texture is drawn from, not the file decoded again";
}

TEST_F(RasterScaleTest, ANewScaleDropsTheRastersOfTheOldOne) {
    DrawListRenderer drawer(target.renderer(), resources.sprites, resources.fonts);
    drawer.Draw(Badge(), At(1));
    drawer.Draw(Badge(), At(2));
    // 262144 bytes. Had the raster for scale 1 been kept as well, the sum would be 327680.
    EXPECT_EQ(drawer.textureBytes(), 256u * 256 * 4) << "only the sprite at the new scale";
    // Taken after the draw at scale 2, so the one raster added below can only come from going back
    // to scale 1.
    const auto rasterised = drawer.texts().RasterisedCount();
    drawer.Draw(Badge(), At(1));
    EXPECT_EQ(drawer.textureBytes(), 128u * 128 * 4);
    EXPECT_EQ(drawer.texts().RasterisedCount(), rasterised + 1) << "the text is made again at the old size";
}

TEST_F(RasterScaleTest, WhileTheScaleIsMovingTheOldRastersAreDrawnStretched) {
    // The extra argument makes the renderer hold on to its old rasters while the scale changes;
    // without it, as in the test above, a new scale replaces them on the next draw.
    DrawListRenderer drawer(target.renderer(), resources.sprites, resources.fonts, 60'000);
    drawer.Draw(Badge(), At(1));
    EXPECT_FALSE(drawer.settling());
    for (float scale : {1.2f, 1.5f, 1.9f, 2.0f})
        drawer.Draw(Badge(), At(scale));
    EXPECT_TRUE(drawer.settling());
    EXPECT_EQ(drawer.textureBytes(), 128u * 128 * 4) << "nothing rasterised at the passing sizes";
    EXPECT_EQ(resources.sprites.LoadCount(), 1u);
    // Returning to the original scale ends the waiting at once, because the rasters already fit.
    drawer.Draw(Badge(), At(1));
    EXPECT_FALSE(drawer.settling()) << "back at the scale the rasters were made at";
}

// Compares row by row over the visible width, since padding at the end of a row may differ. Both
// surfaces need the same 4-byte format, and b must be at least as large as a.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

TEST_F(RasterScaleTest, DrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingEverything) {
    SoftwareTarget whole{640, 960};
    DrawListRenderer partial(target.renderer(), resources.sprites, resources.fonts);
    DrawListRenderer full(whole.renderer(), resources.sprites, resources.fonts);
    const Engine::CanvasScaling viewport = At(1);
    const Engine::DrawList before = Badge();
    // Longer text and a moved sprite, so both the old and the new extents count.
    const Engine::DrawList after = Badge("$1,345", {3.5f, 200});

    partial.Draw(before, viewport);
    // Compares the two lists before the second one is drawn. No value means the whole screen must
    // be redrawn, which is why the test stops here without one.
    std::optional<SDL_Rect> changed = partial.ChangedArea(before, after, viewport);
    ASSERT_TRUE(changed.has_value());
    EXPECT_LT(changed->w * changed->h, 640 * 960 / 4) << "a small part of the screen";
    // Only the changed rectangle is painted, over the pixels left by the first draw. Too small a
    // rectangle would leave parts of the old sprite or text behind.
    partial.Draw(after, viewport, &*changed);
    SDL_RenderFlush(&target.renderer());
    full.Draw(after, viewport);
    SDL_RenderFlush(&whole.renderer());

    // The shared target is larger than the 640 x 960 reference surface, so its top-left part is
    // copied out first, in the same pixel format, to allow a byte comparison.
    SDL_Surface* canvasPart = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, target.surface().format->format);
    SDL_Rect canvasRect{0, 0, 640, 960};
    SDL_BlitSurface(&target.surface(), &canvasRect, canvasPart, nullptr);
    EXPECT_TRUE(SamePixels(*canvasPart, whole.surface()));
    SDL_FreeSurface(canvasPart);

    EXPECT_EQ(partial.ChangedArea(after, after, viewport)->w, 0) << "nothing changed: nothing to draw";
    Engine::DrawList longer = Badge();
    // A third command leaves the lists without a one-to-one match.
    longer.AddText().text = "new";
    EXPECT_FALSE(partial.ChangedArea(before, longer, viewport).has_value()) << "another length: draw it all";
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
