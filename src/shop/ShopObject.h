#pragma once

#include <string>

#include "engine/res/SpriteHandle.h"

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Shop {

/// One upgrade of the shop catalogue, as authored in the content asset "Shop/objects".
struct ShopObject {
    /// Display name in the shop row and in research titles.
    std::string Name;
    /// Unique key of the upgrade in every map, in the database and in research tokens.
    std::string CodeName;
    /// Thumbnail of the shop row; null when the catalogue names none or its file is missing (reported at
    /// load). Owned by Resources for the life of the process.
    Engine::SpriteHandle Sprite;
    /// Price in cash of the first unit; positive.
    float Cost = 0;
    /// Income per second of one unit before tiers and research; positive.
    float Income = 0;
};

} // namespace Quorlan::Tapstride::Shop
