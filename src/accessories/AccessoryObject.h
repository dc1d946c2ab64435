#pragma once

#include <cstdint>
#include <string>

#include "accessories/AccessoryType.h"
#include "accessories/BonusType.h"
#include "accessories/PaymentType.h"
#include "engine/res/SpriteHandle.h"

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Accessories {

/// One avatar item of the content file, as written there.
struct AccessoryObject {
    std::string Name;
    /// Never null: a missing picture stands in as the engine's placeholder sprite.
    Engine::SpriteHandle Sprite;
    /// Base price in the item's currency; 0 makes it owned from the start.
    std::int32_t Cost = 0;
    /// The player level needed to buy it.
    std::int32_t UnlockLvl = 0;
    Accessories::PaymentType PaymentType = Accessories::PaymentType::GOLD;
    Accessories::AccessoryType AccessoryType = Accessories::AccessoryType::ACCESSORY;
    /// Carried for the content's sake; registration gives every item the same bonus.
    Accessories::BonusType BonusType = Accessories::BonusType::HIGHER_INCOME;
    float BonusValue = 1.0f;
    /// Where the entry is in the content, for messages: "Accessories/objects.json: entry 3 (cap)".
    std::string Where;
};

} // namespace Quorlan::Tapstride::Accessories
