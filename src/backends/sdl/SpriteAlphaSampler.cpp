#include "backends/sdl/SpriteAlphaSampler.h"

#include "backends/sdl/SpriteSurfaceCache.h"

namespace Quorlan::Tapstride::Backends::Sdl {

std::optional<float> SpriteAlphaSampler::AlphaAt(const Engine::TextureKey& texture, Engine::Vector2 uv) const {
    // Pictures are stored top row first.
    return sprites->AlphaAt(texture, uv.x, 1.0f - uv.y);
}

} // namespace Quorlan::Tapstride::Backends::Sdl
