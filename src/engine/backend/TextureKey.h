#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Quorlan::Tapstride::Engine {

/// Names a texture the backend makes and caches: a sprite file relative to the assets folder, and for SVG
/// sprites the raster size to draw it at (PNG files are loaded at their own size and ignore it).
/// An empty sprite means "no texture": the geometry is drawn in its vertex colours.
struct TextureKey {
    std::string sprite;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool empty() const { return sprite.empty(); }
    bool operator==(const TextureKey&) const = default;
};

struct TextureKeyHash {
    std::size_t operator()(const TextureKey& key) const noexcept {
        std::size_t h = std::hash<std::string>{}(key.sprite);
        h ^= std::hash<int>{}(key.width) + 0x9e3779b9 + (h << 6) + (h >> 2);
        h ^= std::hash<int>{}(key.height) + 0x9e3779b9 + (h << 6) + (h >> 2);
        return h;
    }
};

} // namespace Quorlan::Tapstride::Engine
