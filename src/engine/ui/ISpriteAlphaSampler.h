#pragma once

#include <optional>

#include "engine/backend/TextureKey.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// Reads a picture's opacity at a point, so that taps on its transparent parts can pass through
/// (an image's alpha hit threshold). The backend that rasterises textures implements it.
class ISpriteAlphaSampler {
public:
    virtual ~ISpriteAlphaSampler() = default;
    /// Alpha 0..1 of the texture at `uv` (0..1, v = 0 at the bottom edge); none when the picture cannot
    /// be read, in which case the tap counts as a hit.
    [[nodiscard]] virtual std::optional<float> AlphaAt(const TextureKey& texture, Vector2 uv) const = 0;
};

} // namespace Quorlan::Tapstride::Engine
