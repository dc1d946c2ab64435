/*
 * Turns lines of text into white SDL textures and keeps them in a bounded cache. Get normalises
 * the request into the lookup key, answers from the cache when it can, and otherwise fetches the
 * font, rasterises the fill and any outline, and stores the result. The pointer it hands out
 * refers to the cache's own entry.
 */
#include "backends/sdl/TextTextureCache.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

// Covers the same four fields that Key's equality compares, so equal keys hash alike. Each step
// mixes in the running hash, which makes the order of the parts matter.
std::size_t TextTextureCache::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t hash = std::hash<std::string>()(key.text);
    for (std::size_t part :
         {std::hash<std::string>()(key.font), std::hash<int>()(key.pixelSize), std::hash<int>()(key.outline)}) {
        hash ^= part + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextTextureCache::TextTextureCache(SDL_Renderer& target, FontLibrary& library, std::size_t capacity)
    : renderer(&target), fonts(&library), lines(capacity) {}

// Returns null after logging when either SDL step fails. The surface is needed only until the
// texture has been made from it.
TexturePtr TextTextureCache::Rasterise(TTF_Font& face, const std::string& text) {
    SurfacePtr surface(TTF_RenderUTF8_Blended(&face, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        Engine::Log::Error("Cannot rasterise text \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        Engine::Log::Error(std::string("Cannot make a texture for text: ") + SDL_GetError());
        return nullptr;
    }
    // Without blending, the transparent pixels around the glyphs would be copied as a solid block.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

const TextRaster* TextTextureCache::Get(std::string_view font, int pixelSize, int outline, std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    // Filled in place: its strings keep their capacity, so looking up a drawn line allocates nothing.
    lookup.font.assign(font);
    // Clamped before the search, so sizes 0 and -5 share the entry of size 1, and negative
    // outlines that of 0.
    lookup.pixelSize = std::max(1, pixelSize);
    lookup.outline = std::max(0, outline);
    lookup.text.assign(text);
    if (TextRaster* cached = lines.Find(lookup)) {
        // An entry without a fill is a remembered failure, reported as null without trying again.
        return cached->fill ? cached : nullptr;
    }
    const Key& key = lookup;
    // A failure is cached too (with no texture), so a broken line costs one log line, not one a frame.
    TextRaster raster;
    ++rasterised;
    if (TTF_Font* face = fonts->Get(key.font, key.pixelSize)) {
        raster.fill = Rasterise(*face, key.text);
        if (raster.fill) {
            SDL_QueryTexture(raster.fill.get(), nullptr, nullptr, &raster.width, &raster.height);
        }
        TTF_Font* outlined = key.outline > 0 ? fonts->Get(key.font, key.pixelSize, key.outline) : nullptr;
        // An outline font that cannot be had does not spoil the line; the fill is still returned
        // alone.
        if (raster.fill && outlined != nullptr) {
            raster.outline = Rasterise(*outlined, key.text);
            raster.outlineWidth = key.outline;
        }
    }
    TextRaster& stored = lines.Insert(key, std::move(raster));
    return stored.fill ? &stored : nullptr;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
