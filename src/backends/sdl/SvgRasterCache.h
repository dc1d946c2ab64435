#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "backends/sdl/SdlHandles.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// Rasterised SVGs kept on disk between runs, so the big pictures (the loading picture, the
/// backgrounds) are read back at start instead of rasterised again.
///
/// An entry is a PNG named by the SHA-256 of the SVG's bytes, the raster size, this format's version
/// and SDL_image's version (a new rasteriser may draw other pixels), with a checksum after the PNG's
/// end. The cache only ever saves time: an entry that is missing, unreadable, cut short, of another
/// size or failing its checksum is a miss (and is removed, so the fresh raster replaces it). Entries
/// are written to a side file and renamed into place, so a second copy of the game or a kill in the
/// middle never leaves half an entry under an entry's name. The first write that fails (read-only
/// home, full disk) is logged once; after it the cache only reads.
///
/// Entries are encoded and written on a thread of the cache's own, so the start that fills the cache
/// is not slowed by the PNG encoder; destroying the cache waits for the writes still queued.
class SvgRasterCache {
public:
    /// `folder` is made on the first write, user-only. The cache keeps its entries within
    /// `byteCap` bytes on disk, dropping the least recently used; rasters that took less than
    /// `minimumRasterSeconds` to make are not worth a file and are not kept.
    explicit SvgRasterCache(std::filesystem::path folder, std::size_t byteCap = DefaultByteCap,
                            double minimumRasterSeconds = DefaultMinimumRasterSeconds);
    ~SvgRasterCache();
    SvgRasterCache(const SvgRasterCache&) = delete;
    SvgRasterCache& operator=(const SvgRasterCache&) = delete;

    /// Room for a few window sizes of every large picture.
    static constexpr std::size_t DefaultByteCap = 64u << 20;
    /// Below this a raster is made about as fast as a PNG is read.
    static constexpr double DefaultMinimumRasterSeconds = 0.004;

    /// "$XDG_CACHE_HOME/tapstride", or "~/.cache/tapstride" when XDG_CACHE_HOME is unset, empty or
    /// relative; empty when neither names an absolute folder (then nothing is cached).
    [[nodiscard]] static std::filesystem::path DefaultFolder(const char* xdgCacheHome, const char* home);

    /// The kept raster of `svg` at exactly width x height, as RGBA32; null when there is none that
    /// reads back whole.
    [[nodiscard]] SurfacePtr Find(std::string_view svg, int width, int height);

    /// Keeps a copy of `raster` (of `svg` at width x height, made in `rasterSeconds`) for later runs;
    /// returns at once, the writing is done on the cache's thread.
    void Store(std::string_view svg, int width, int height, const SDL_Surface& raster, double rasterSeconds);
    /// Returns once every raster stored so far is written (or has failed to be).
    void WaitForWrites();

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder; }
    /// The file an entry is kept in (tests damage it on purpose).
    [[nodiscard]] std::filesystem::path EntryPath(std::string_view svg, int width, int height) const;
    /// False once a write has failed: the cache then only reads.
    [[nodiscard]] bool Writable() const { return !writeFailed; }

private:
    struct Write {
        std::string svg;
        int width = 0;
        int height = 0;
        SurfacePtr raster;
    };

    void WriteLoop();
    void WriteEntry(const Write& write);
    bool EnsureFolder();
    void WriteFailed(const std::string& reason);
    void Evict() const;

    const std::filesystem::path folder;
    const std::size_t byteCap;
    const double minimumRasterSeconds;
    std::atomic<bool> writeFailed = false;

    // Shared with the writer thread, under `mutex`.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Write> queued;
    bool writing = false;
    bool stopping = false;

    // The writer thread's alone.
    bool folderReady = false;
    unsigned sideFiles = 0;

    std::thread writer; // started by the first Store; last, so it stops before the rest goes
};

} // namespace Quorlan::Tapstride::Backends::Sdl
