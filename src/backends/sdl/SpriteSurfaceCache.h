#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

#include "backends/sdl/LruCache.h"
#include "backends/sdl/SdlHandles.h"
#include "engine/backend/TextureKey.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// Decoded sprite surfaces shared by every renderer of the process (the window's and the
/// screenshot's), so a sprite is rasterised once however many renderers draw it.
///
/// A sprite that cannot be loaded is remembered as missing and reported once, with its path, to
/// the error log; it is never retried, so a broken asset costs one log line, not one per frame.
class SvgRasterCache;

class SpriteSurfaceCache {
public:
    /// Keeps at most `byteBudget` bytes of decoded pixels, dropping the least recently used sprites.
    /// `rasters` (not owned, may be null) keeps SVG rasters on disk between runs.
    explicit SpriteSurfaceCache(std::filesystem::path assetsFolder, std::size_t byteBudget = DefaultByteBudget,
                                SvgRasterCache* rasters = nullptr);

    /// Room for the sprites that are hit-tested by their alpha at the reference size; what is drawn
    /// lives in the renderers' textures, and its surface is let go once uploaded.
    static constexpr std::size_t DefaultByteBudget = 32u << 20;

    /// The surface for `key`, loading it on first use; nullptr when the sprite cannot be loaded.
    /// The pointer stays valid until the next call (an insert may evict it).
    SDL_Surface* Get(const Engine::TextureKey& key);

    /// Forgets the decoded surface for `key` (a renderer made its texture and needs it no more); the
    /// next Get decodes it again.
    void Release(const Engine::TextureKey& key);

    /// Alpha (0..1) of the rasterised sprite at (u, v), both 0..1 from the top-left of the image;
    /// empty when the sprite cannot be loaded. Points outside the image are transparent.
    std::optional<float> AlphaAt(const Engine::TextureKey& key, float u, float v);

    /// How many times a sprite was loaded, from its file or from the disk cache (tests check that a
    /// sprite held here is not).
    [[nodiscard]] std::size_t LoadCount() const { return loads; }
    [[nodiscard]] const std::filesystem::path& AssetsRoot() const { return assetsRoot; }
    /// Bytes of decoded pixels held.
    [[nodiscard]] std::size_t HeldBytes() const { return surfaces.cost(); }

private:
    Engine::TextureKey Normalised(const Engine::TextureKey& key) const;

    std::filesystem::path assetsRoot;
    SvgRasterCache* onDisk;
    LruCache<Engine::TextureKey, SurfacePtr, Engine::TextureKeyHash> surfaces;
    std::unordered_set<Engine::TextureKey, Engine::TextureKeyHash> missing;
    std::unordered_set<std::string> reportedPaths;
    std::size_t loads = 0;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
