#pragma once

#include "engine/ui/ISpriteAlphaSampler.h"

namespace Quorlan::Tapstride::Backends::Sdl {

class SpriteSurfaceCache;

/// Reads opacity from the very rasters the renderers draw, so a tap on a transparent part of a
/// sprite misses exactly where the player sees nothing.
class SpriteAlphaSampler final : public Engine::ISpriteAlphaSampler {
public:
    explicit SpriteAlphaSampler(SpriteSurfaceCache& spriteCache) : sprites(&spriteCache) {}

    /// `uv` as the engine gives it: 0..1, v = 0 at the picture's bottom edge.
    [[nodiscard]] std::optional<float> AlphaAt(const Engine::TextureKey& texture, Engine::Vector2 uv) const override;

private:
    SpriteSurfaceCache* sprites; // not owned; loading on demand is what makes it non-const
};

} // namespace Quorlan::Tapstride::Backends::Sdl
