/*
 * Serves decoded sprites from a byte-limited LRU cache and samples their alpha. Each request is
 * first reduced to a normalised key, which the surfaces and the set of failed loads share, so
 * lookups, releases and failures agree on what counts as the same sprite. A load failure becomes a
 * null surface, or an empty alpha, instead of an exception.
 */
#include "backends/sdl/SpriteSurfaceCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "backends/sdl/SpriteLoader.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

SpriteSurfaceCache::SpriteSurfaceCache(std::filesystem::path assetsFolder, std::size_t byteBudget,
                                       SvgRasterCache* rasters)
    : assetsRoot(std::move(assetsFolder)), onDisk(rasters), surfaces(byteBudget) {}

Engine::TextureKey SpriteSurfaceCache::Normalised(const Engine::TextureKey& key) const {
    // Only vector sprites have a size to honour; every request for a PNG shares one decode.
    if (!IsVectorSprite(key.sprite) || key.width <= 0 || key.height <= 0) {
        // An SVG asked for at 64 x 0 also lands here and is loaded at its declared size.
        return Engine::TextureKey{key.sprite, 0, 0};
    }
    return key;
}

SDL_Surface* SpriteSurfaceCache::Get(const Engine::TextureKey& requested) {
    Engine::TextureKey key = Normalised(requested);
    if (SurfacePtr* cached = surfaces.Find(key)) {
        return cached->get();
    }
    if (missing.contains(key)) {
        return nullptr;
    }
    try {
        // Counted before loading, so a failed attempt counts too.
        ++loads;
        SurfacePtr surface = LoadSpriteSurface(assetsRoot / key.sprite, key.width, key.height, onDisk);
        // The cost is the real row size times the height: a 100 x 50 RGBA32 surface has a pitch of
        // 400 and costs 20000 bytes.
        auto bytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
        return surfaces.Insert(key, std::move(surface), bytes).get();
    } catch (const std::exception& error) {
        // Failures are kept per key but reported per path, so an SVG broken at two sizes is tried
        // twice and logged once.
        missing.insert(key);
        if (reportedPaths.insert(key.sprite).second) {
            Engine::Log::Error("Cannot load sprite \"" + key.sprite + "\": " + error.what());
        }
        return nullptr;
    }
}

void SpriteSurfaceCache::Release(const Engine::TextureKey& key) {
    surfaces.Erase(Normalised(key));
}

std::optional<float> SpriteSurfaceCache::AlphaAt(const Engine::TextureKey& key, float u, float v) {
    SDL_Surface* surface = Get(key);
    if (surface == nullptr) {
        return std::nullopt;
    }
    // Written as a negation so that NaN, which fails every comparison, is also treated as outside.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) {
        return 0.0f;
    }
    // At width 100, u = 0.25 gives column 25; u = 1 gives 100, which is clamped to the last
    // column, 99.
    int x = std::min(surface->w - 1, static_cast<int>(std::floor(u * static_cast<float>(surface->w))));
    int y = std::min(surface->h - 1, static_cast<int>(std::floor(v * static_cast<float>(surface->h))));
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    // Pitch is in bytes and may exceed the visible row, so the row is found on a byte pointer
    // before indexing whole pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return static_cast<float>(a) / 255.0f;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
