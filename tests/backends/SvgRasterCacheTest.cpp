/*
 * Rasterises an SVG with and without a disk cache and checks that kept entries give back the same
 * pixels, that unusable ones are replaced, and that the folder stays private and within its byte
 * cap. LoadSpriteSurface asks the cache first when given one, and a fresh raster is written as an
 * entry found by the SVG's text and the size. Writes finish in the background, so files may be
 * inspected only after WaitForWrites, which the fixture's Through takes care of. The last test
 * covers the choice of folder from environment values.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BackendsTestData.h"
#include "backends/sdl/SdlLibraries.h"
#include "backends/sdl/SpriteLoader.h"
#include "backends/sdl/SvgRasterCache.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncating replaces the old contents whole, so a shorter text leaves no tail of the former file.
// The stream closes at the end of the statement.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

::testing::AssertionResult SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    // Null counts as a failure, so the result of a missed Find can be passed in directly.
    if (a == nullptr || b == nullptr) return ::testing::AssertionFailure() << "no surface";
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return ::testing::AssertionFailure() << a->w << "x" << a->h << " against " << b->w << "x" << b->h;
    // Rows are compared one by one because `pitch` may include padding whose bytes mean nothing.
    // Only width x 4 bytes count, which presumes 32-bit pixels: at width 60 that is 240 bytes a
    // row.
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    }
    return ::testing::AssertionSuccess();
}

// The order of the members matters: `badgeText` is read from `badge`, and `cache` lies inside
// `home`. Destruction runs backwards, so the cache is gone before its folder is removed.
class SvgRasterCacheTest : public ::testing::Test {
protected:
    SdlLibraries libraries;
    Testing::LogCapture log;
    Testing::TemporaryFolder home;
    const fs::path badge = TestData / "badge.svg";
    const std::string badgeText = ReadBytes(badge);
    // Every raster is worth keeping here, however fast it was made.
    SvgRasterCache cache{home / "cache" / "tapstride", SvgRasterCache::DefaultByteCap, 0.0};

    // Without a cache argument this rasterises anew, which makes it the reference for the cached
    // results.
    SurfacePtr Fresh(int width, int height) { return LoadSpriteSurface(badge, width, height); }
    /// Loads through `rasters` and waits for what it writes.
    SurfacePtr Through(SvgRasterCache& rasters, int width, int height) {
        // The surface is ready before its file is. Returning without the wait would let a test
        // look for an entry that is still being written.
        SurfacePtr raster = LoadSpriteSurface(badge, width, height, &rasters);
        rasters.WaitForWrites();
        return raster;
    }
    SurfacePtr ThroughCache(int width, int height) { return Through(cache, width, height); }
};

TEST_F(SvgRasterCacheTest, AKeptRasterReadsBackAsTheSamePixelsInAUserOnlyFolder) {
    SurfacePtr first = ThroughCache(60, 36);
    const fs::path entry = cache.EntryPath(badgeText, 60, 36);
    ASSERT_TRUE(fs::is_regular_file(entry));
    EXPECT_EQ(entry.parent_path(), home / "cache" / "tapstride");
    // Both levels are checked, since the cache had to create the parent folder too.
    for (const fs::path& folder : {home / "cache", home / "cache" / "tapstride"}) {
        // The word `struct` is needed because the function stat hides the type of the same name.
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0);
        // The mask drops the file type bits, leaving the permissions: here the owner alone may
        // read, write and enter.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    struct stat status {};
    ASSERT_EQ(::stat(entry.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A later run: another cache object on the same folder finds it, pixel for pixel.
    SvgRasterCache later(cache.Folder());
    // Find does not rasterise, so a surface here can only have come from the file.
    SurfacePtr kept = later.Find(badgeText, 60, 36);
    EXPECT_TRUE(SamePixels(kept.get(), Fresh(60, 36).get()));
    EXPECT_TRUE(SamePixels(first.get(), kept.get()));
    EXPECT_EQ(later.Find(badgeText, 36, 60), nullptr); // another size is another picture
    EXPECT_EQ(later.Find(badgeText + " ", 60, 36), nullptr); // so are other bytes
    // Plain misses, like the two above, are not worth a warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(SvgRasterCacheTest, ADamagedEntryIsIgnoredAndRewritten) {
    ThroughCache(48, 48);
    const fs::path entry = cache.EntryPath(badgeText, 48, 48);
    const std::string good = ReadBytes(entry);
    // Guards the arithmetic below: in a file shorter than 16 bytes, size - 16 would wrap round and
    // cut nothing off.
    ASSERT_GT(good.size(), 100u);
    std::string flipped = good;
    // XOR with a non-zero mask changes the byte whatever its value, and the length stays the same,
    // so a check of the size alone would not notice.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x40);
    std::string withoutTrailer = good.substr(0, good.size() - 16);

    struct Damage {
        const char* what;
        std::string bytes;
    };
    const Damage damages[] = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"one byte changed", flipped},
        {"a plain PNG without the checksum", withoutTrailer},
        {"empty", ""},
        {"not a picture", "hello"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each round starts from a good entry, because the round before had to restore it.
        WriteBytes(entry, damage.bytes);
        EXPECT_EQ(cache.Find(badgeText, 48, 48), nullptr);
        EXPECT_TRUE(SamePixels(ThroughCache(48, 48).get(), Fresh(48, 48).get()));
        // Byte equality also requires that encoding the same raster twice gives the same file.
        EXPECT_EQ(ReadBytes(entry), good); // replaced by the fresh raster
    }
}

TEST_F(SvgRasterCacheTest, AnEntryOfAnotherSizeUnderTheNameIsIgnored) {
    ThroughCache(32, 32);
    const fs::path wrong = cache.EntryPath(badgeText, 40, 40);
    // The copied file is undamaged; what is wrong is that it holds 32 x 32 pixels under the name
    // for 40 x 40.
    fs::copy_file(cache.EntryPath(badgeText, 32, 32), wrong);
    EXPECT_EQ(cache.Find(badgeText, 40, 40), nullptr);
    SurfacePtr raster = ThroughCache(40, 40);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->w, 40);
    EXPECT_TRUE(SamePixels(cache.Find(badgeText, 40, 40).get(), Fresh(40, 40).get()));
}

TEST_F(SvgRasterCacheTest, AFolderThatCannotBeMadeCostsOneWarningAndTheGameGoesOn) {
    // A regular file in place of the parent makes creating the folder fail whatever rights the
    // tests run with, which taking permissions away would not do for root.
    WriteBytes(home / "blocked", "a file where the folder should be");
    SvgRasterCache blocked(home / "blocked" / "tapstride", SvgRasterCache::DefaultByteCap, 0.0);
    // Three sizes mean three rasters to keep, so a warning for each failure would show up as a
    // count of 3.
    for (int size : {24, 30, 36}) {
        SurfacePtr raster = Through(blocked, size, size);
        EXPECT_TRUE(SamePixels(raster.get(), Fresh(size, size).get()));
    }
    EXPECT_FALSE(blocked.Writable());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains((home / "blocked" / "tapstride").string()));
}

TEST_F(SvgRasterCacheTest, StaysWithinItsCapDroppingTheLeastRecentlyUsed) {
    const fs::path folder = home / "bounded";
    // Measures a real entry first, so that the cap follows the encoder instead of a fixed number.
    // The folder is then emptied so the measured file does not count.
    SvgRasterCache probe(folder, SvgRasterCache::DefaultByteCap, 0.0);
    (void)Through(probe, 50, 50);
    const auto entryBytes = fs::file_size(probe.EntryPath(badgeText, 50, 50));
    fs::remove_all(folder);

    // Room for two entries of about this size.
    SvgRasterCache bounded(folder, static_cast<std::size_t>(entryBytes) * 5 / 2, 0.0);
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    (void)Through(bounded, 50, 50);
    // Set by hand because writes this close together could get equal times. The 50 entry is now 60
    // minutes old and the 51 entry 59, so without the Find below the 50 one would be the first to
    // go.
    fs::last_write_time(bounded.EntryPath(badgeText, 50, 50), hourAgo);
    (void)Through(bounded, 51, 51);
    fs::last_write_time(bounded.EntryPath(badgeText, 51, 51), hourAgo + std::chrono::minutes(1));
    // Four entries' worth of bytes exceeds the cap by itself. If foreign files were counted, the
    // cache would have to drop the entries expected to stay.
    WriteBytes(folder / "notes.txt", std::string(static_cast<std::size_t>(entryBytes) * 4, 'x'));

    ASSERT_NE(bounded.Find(badgeText, 50, 50), nullptr); // used again: now the most recent
    (void)Through(bounded, 52, 52);

    EXPECT_TRUE(fs::exists(bounded.EntryPath(badgeText, 50, 50)));
    EXPECT_FALSE(fs::exists(bounded.EntryPath(badgeText, 51, 51)));
    EXPECT_TRUE(fs::exists(bounded.EntryPath(badgeText, 52, 52)));
    EXPECT_TRUE(fs::exists(folder / "notes.txt")); // not an entry: never ours to delete
}

TEST(SvgRasterCacheFolder, FollowsXdgCacheHomeWhenItIsAbsolute) {
    EXPECT_EQ(SvgRasterCache::DefaultFolder("/x/cache", "/home/p"), fs::path("/x/cache/tapstride"));
    EXPECT_EQ(SvgRasterCache::DefaultFolder("relative", "/home/p"), fs::path("/home/p/.cache/tapstride"));
    EXPECT_EQ(SvgRasterCache::DefaultFolder("", "/home/p"), fs::path("/home/p/.cache/tapstride"));
    // An empty path means there is no folder to use; a relative home gives the same, so the cache
    // never lands in the current directory.
    EXPECT_EQ(SvgRasterCache::DefaultFolder(nullptr, nullptr), fs::path());
    EXPECT_EQ(SvgRasterCache::DefaultFolder(nullptr, "relative"), fs::path());
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
