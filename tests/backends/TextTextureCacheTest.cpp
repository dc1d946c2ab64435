/*
 * Checks that text is rasterised once per combination of font, size, outline and string, that old
 * lines make room for new ones, and that missing fonts are reported once. Rendering goes to a
 * surface in memory, so no window is needed. RasterisedCount is the probe: it rises on a miss and
 * stands still on a hit.
 */
#include <gtest/gtest.h>

#include "backends/sdl/FontLibrary.h"
#include "backends/sdl/SdlLibraries.h"
#include "backends/sdl/TextTextureCache.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

// The renderer draws into `target` and so must be destroyed before it, which the declaration order
// ensures. Tests make their cache as a local, so its textures go before the renderer that owns
// them.
class TextTextureCacheTest : public ::testing::Test {
protected:
    SdlLibraries libraries;
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
    FontLibrary fonts;
};

TEST_F(TextTextureCacheTest, UnchangedTextIsNotRasterisedAgain) {
    TextTextureCache cache(*renderer, fonts);
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_NE(cache.Get("RobotoSlab-Regular", 24, 0, "1.25K"), nullptr);
        ASSERT_NE(cache.Get("RobotoSlab-Regular", 24, 2, "1.25K"), nullptr);
    }
    // Ten calls over five frames, two rasters.
    EXPECT_EQ(cache.RasterisedCount(), 2u); // with and without outline are different rasters

    cache.Get("RobotoSlab-Regular", 24, 0, "1.26K"); // the counter ticked
    cache.Get("RobotoSlab-Regular", 30, 0, "1.25K"); // another size
    EXPECT_EQ(cache.RasterisedCount(), 4u);
}

TEST_F(TextTextureCacheTest, OutlineIsLargerOnEverySideByItsWidth) {
    TextTextureCache cache(*renderer, fonts);
    const TextRaster* plain = cache.Get("RobotoSlab-Regular", 34, 0, "+120");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->outline, nullptr);
    // Copied out so that the comparison does not depend on `plain` staying valid after another
    // Get.
    int plainWidth = plain->width;
    int plainHeight = plain->height;

    const TextRaster* outlined = cache.Get("RobotoSlab-Regular", 34, 2, "+120");
    ASSERT_NE(outlined, nullptr);
    ASSERT_NE(outlined->outline, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(outlined->outline.get(), nullptr, nullptr, &w, &h);
    EXPECT_EQ(outlined->width, plainWidth);
    // An outline of 2 adds 2 on both sides, hence 4 in each direction, while `width` still gives
    // the plain text without it.
    EXPECT_EQ(w, plainWidth + 4);
    EXPECT_EQ(h, plainHeight + 4);
}

TEST_F(TextTextureCacheTest, StaysWithinItsBoundAndRasterisesEvictedLinesAgain) {
    TextTextureCache cache(*renderer, fonts, 2);
    cache.Get("RobotoSlab-Regular", 18, 0, "a");
    cache.Get("RobotoSlab-Regular", 18, 0, "b");
    // This hit makes "b" the least recently used. If lines were dropped by age alone, "c" would
    // push out "a" and the count below would be 4.
    cache.Get("RobotoSlab-Regular", 18, 0, "a"); // keeps "a" warm
    cache.Get("RobotoSlab-Regular", 18, 0, "c"); // evicts "b"
    EXPECT_EQ(cache.RasterisedCount(), 3u);
    cache.Get("RobotoSlab-Regular", 18, 0, "a");
    EXPECT_EQ(cache.RasterisedCount(), 3u);
    cache.Get("RobotoSlab-Regular", 18, 0, "b");
    EXPECT_EQ(cache.RasterisedCount(), 4u);
}

TEST_F(TextTextureCacheTest, EmptyTextDrawsNothing) {
    TextTextureCache cache(*renderer, fonts);
    // Null here means nothing to draw, not a failure, so callers have to check before using the
    // result.
    EXPECT_EQ(cache.Get("RobotoSlab-Regular", 24, 0, ""), nullptr);
    EXPECT_EQ(cache.RasterisedCount(), 0u);
}

TEST(FontLibrary, UnknownFontFallsBackToTheDefaultWithOneWarning) {
    SdlLibraries libraries;
    Testing::LogCapture log;
    FontLibrary fonts;
    // Two sizes and one repeat of the same unknown name: the warning is per name, neither per size
    // nor per call.
    for (int size : {20, 24, 20}) {
        EXPECT_NE(fonts.Get("NoSuchFace-Regular", size), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("NoSuchFace-Regular"));
}

TEST(FontLibrary, WithoutAnyReadableFontTextIsSkippedWithOneError) {
    SdlLibraries libraries;
    Testing::LogCapture log;
    // The function stands in for the lookup from font name to file, so that the default font fails
    // as well and nothing is left to fall back on.
    FontLibrary fonts([](std::string_view) { return std::filesystem::path("/nonexistent/font.otf"); });
    EXPECT_EQ(fonts.Get("RobotoSlab-Regular", 20), nullptr);
    EXPECT_EQ(fonts.Get("Other", 20), nullptr);
    EXPECT_EQ(fonts.Get("RobotoSlab-Regular", 20), nullptr);
    // Two names and three calls, yet one error: the report is for the library as a whole.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
