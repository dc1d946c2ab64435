#pragma once

#include <string>

#include "engine/ui/mesh/SpriteBorder.h"

namespace Quorlan::Tapstride::Engine {

/// A picture from the assets: its file, the size it is drawn at natively, and its nine-slice border.
/// Loaded through Resources; held through a SpriteHandle.
struct Sprite {
    /// The file relative to the assets folder, with its extension ("sprites/ui/panel.svg"): the texture key's path.
    std::string path;
    float width = 0;
    float height = 0;
    SpriteBorder border;
    /// The file was not found or its size could not be read; the sprite stands in for it so that screens
    /// still lay out, and the backend draws its placeholder colour for a texture it cannot load.
    bool missing = false;
};

} // namespace Quorlan::Tapstride::Engine
