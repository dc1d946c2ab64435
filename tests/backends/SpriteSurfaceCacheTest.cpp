/*
 * Loads SVG and PNG sprites through a SpriteSurfaceCache and checks their size, how often they are
 * decoded, what is thrown out, how failures are reported and how alpha is read. A key is a path
 * with a width and height; LoadCount, which also counts failed attempts, tells a hit from a new
 * decode. Pointers from Get belong to the cache, so the tests never free them. Files that must
 * have known contents are written to a temporary folder first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL2/SDL_image.h>

#include "BackendsTestData.h"
#include "backends/sdl/SdlLibraries.h"
#include "backends/sdl/SpriteAlphaSampler.h"
#include "backends/sdl/SpriteSurfaceCache.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

// Members are destroyed in reverse order, so the cache goes first and `libraries` outlives the
// surfaces it holds.
class SpriteSurfaceCacheTest : public ::testing::Test {
protected:
    SdlLibraries libraries;
    Testing::LogCapture log;
    SpriteSurfaceCache cache{TestData};
};

TEST_F(SpriteSurfaceCacheTest, SvgIsRasterisedAtTheAskedSizeEvenWhenTheAspectDiffers) {
    // The first element names std::pair so that the list has a type; the others convert to it. The
    // ratios 1:1, 4:1 and 2:9 differ, so at least two of them need stretching whatever the
    // drawing's own shape.
    for (auto [width, height] : {std::pair{64, 64}, {200, 50}, {20, 90}}) {
        SDL_Surface* surface = cache.Get({"badge.svg", width, height});
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->w, width);
        EXPECT_EQ(surface->h, height);
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
    }
    // A width and height of 0 ask for the size the drawing itself declares.
    SDL_Surface* natural = cache.Get({"wide.svg", 0, 0});
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->w, 100); // the viewBox is the only size it declares
    EXPECT_EQ(natural->h, 50);
}

TEST_F(SpriteSurfaceCacheTest, EachRasterisationIsDecodedOnce) {
    cache.Get({"badge.svg", 32, 32});
    cache.Get({"badge.svg", 32, 32});
    EXPECT_EQ(cache.LoadCount(), 1u);
    cache.Get({"badge.svg", 48, 48});
    EXPECT_EQ(cache.LoadCount(), 2u);
}

TEST_F(SpriteSurfaceCacheTest, StaysWithinItsByteBudget) {
    // The budget is 16384 bytes and a 32 x 32 raster takes 4096, so the two sizes together need
    // 20480 and cannot both stay. The third Get must decode again, and the fourth is a hit.
    SpriteSurfaceCache small(TestData, 64 * 64 * 4); // room for one 64 x 64 raster
    ASSERT_NE(small.Get({"badge.svg", 64, 64}), nullptr);
    ASSERT_NE(small.Get({"badge.svg", 32, 32}), nullptr); // pushes the 64 x 64 one out
    ASSERT_NE(small.Get({"badge.svg", 64, 64}), nullptr);
    EXPECT_EQ(small.LoadCount(), 3u);
    ASSERT_NE(small.Get({"badge.svg", 64, 64}), nullptr);
    EXPECT_EQ(small.LoadCount(), 3u);
}

TEST_F(SpriteSurfaceCacheTest, PngKeepsItsOwnSizeAndSharesOneDecode) {
    Testing::TemporaryFolder folder;
    // An odd size that matches neither request below, so a scaled result could not pass unnoticed.
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(image.get(), (folder / "tile.png").string().c_str()), 0);

    SpriteSurfaceCache pngs(folder.path());
    SDL_Surface* first = pngs.Get({"tile.png", 64, 64});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 7);
    EXPECT_EQ(first->h, 5);
    // Another size finds the same decode: the requested size plays no part for a PNG.
    pngs.Get({"tile.png", 128, 16});
    EXPECT_EQ(pngs.LoadCount(), 1u);
}

TEST_F(SpriteSurfaceCacheTest, AMissingSpriteIsReportedOnceWithItsPath) {
    // Six calls give one error, as the report is per path, but two load attempts, as failures are
    // remembered per size. Without that memory a missing sprite would reach for the disk on each
    // frame.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cache.Get({"nowhere/ghost.svg", 32, 32}), nullptr);
        EXPECT_EQ(cache.Get({"nowhere/ghost.svg", 64, 64}), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("nowhere/ghost.svg"));
    EXPECT_EQ(cache.LoadCount(), 2u); // one attempt per size, never retried
}

TEST_F(SpriteSurfaceCacheTest, ACorruptFileIsReportedNotThrown) {
    Testing::TemporaryFolder folder;
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the cache opens it.
    std::ofstream(folder / "broken.png") << "definitely not a png";

    SpriteSurfaceCache broken(folder.path());
    EXPECT_EQ(broken.Get({"broken.png", 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("broken.png"));
}

TEST_F(SpriteSurfaceCacheTest, AlphaIsSampledFromTheRasterisedSprite) {
    Engine::TextureKey badge{"badge.svg", 64, 64};
    // AlphaAt loads the sprite itself; no Get comes before it. 0.1 x 64 falls in column 6 and 0.9
    // x 64 in column 57, on either side of the middle.
    EXPECT_NEAR(cache.AlphaAt(badge, 0.1f, 0.5f).value(), 1.0f, 1e-6); // left half is painted
    EXPECT_NEAR(cache.AlphaAt(badge, 0.9f, 0.5f).value(), 0.0f, 1e-6); // right half is empty
    EXPECT_EQ(cache.AlphaAt(badge, 1.5f, 0.5f).value(), 0.0f);         // outside the sprite
    // An unloadable sprite gives an empty optional, which a caller can tell from the 0 of a
    // transparent or outside point.
    EXPECT_FALSE(cache.AlphaAt({"missing.svg", 8, 8}, 0.5f, 0.5f));
}

TEST_F(SpriteSurfaceCacheTest, TheEngineSamplerCountsVFromTheBottom) {
    SpriteAlphaSampler sampler(cache);
    Engine::TextureKey topHalf{"top_half.svg", 16, 16};
    // v = 0.9 from the bottom is 0.1 from the top, row 1 of 16, which is painted. Counted from the
    // top, the two results would be swapped.
    EXPECT_NEAR(sampler.AlphaAt(topHalf, {0.5f, 0.9f}).value(), 1.0f, 1e-6);
    EXPECT_NEAR(sampler.AlphaAt(topHalf, {0.5f, 0.1f}).value(), 0.0f, 1e-6);
    EXPECT_FALSE(sampler.AlphaAt({"missing.svg", 8, 8}, {0.5f, 0.5f}));
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
