#pragma once

#include <cstdint>
#include <string>

#include "engine/res/SpriteHandle.h"

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Skins {

/// One skin of a pack's content file, as written there.
struct SkinObject {
    /// The skin's name within its pack; "default" is the pack's free skin.
    std::string Name;
    /// Never null: a missing picture stands in as the engine's placeholder sprite.
    Engine::SpriteHandle Sprite;
    /// Base price in gold bars; 0 makes the skin owned from the start.
    std::int32_t Cost = 0;
    /// Base price in boxes.
    std::int32_t Boxes = 0;
    /// Limited skins are not offered in the pack screen until owned.
    bool Limited = false;
    bool Drop = false;
    /// Where the entry is in the content, for messages: "Skins/classic.json: entry 2 (cherry)".
    std::string Where;
};

} // namespace Quorlan::Tapstride::Skins
