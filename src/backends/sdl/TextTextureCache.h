#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "backends/sdl/FontLibrary.h"
#include "backends/sdl/LruCache.h"
#include "backends/sdl/SdlHandles.h"
#include "backends/sdl/TextRaster.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// Rasterised text lines of one SDL_Renderer, keyed by (font, size, outline, text).
///
/// Colour is not part of the key: lines are drawn white and tinted when copied, so a counter
/// that only changes colour, or a text that does not change at all, is never rasterised again.
/// LRU-bounded, because counters that tick every frame would otherwise grow it without end.
class TextTextureCache {
public:
    TextTextureCache(SDL_Renderer& target, FontLibrary& library, std::size_t capacity = 512);

    /// The raster for the line; nullptr for empty text or when the font cannot be opened.
    /// Valid until the next call.
    const TextRaster* Get(std::string_view font, int pixelSize, int outline, std::string_view text);

    /// Drops every raster (the window's scale changed, so none is the right size any more).
    void Clear() { lines.Clear(); }

    /// How many lines were rasterised so far (tests check that unchanged text is not redone).
    [[nodiscard]] std::size_t RasterisedCount() const { return rasterised; }

private:
    struct Key {
        std::string font;
        int pixelSize = 0;
        int outline = 0;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    TexturePtr Rasterise(TTF_Font& face, const std::string& text);

    SDL_Renderer* renderer;
    FontLibrary* fonts;
    LruCache<Key, TextRaster, KeyHash> lines;
    Key lookup;
    std::size_t rasterised = 0;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
