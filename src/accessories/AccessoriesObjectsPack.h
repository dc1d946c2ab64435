#pragma once

#include <string_view>
#include <vector>

#include "accessories/AccessoryObject.h"

namespace Quorlan::Tapstride::Accessories {

/// The avatar items as a content asset: a JSON object whose list "objects" holds one entry per item with
/// "name", "sprite" (a path under the assets folder), "cost" and "unlock_lvl" (whole numbers of 0 or
/// more), "payment_type" ("GOLD" or "BOXES") and "accessory_type" ("CLOTHES" or "ACCESSORY"), and
/// optionally "bonus_type" ("GOLD_BAR_CHANCE" or "HIGHER_INCOME") and "bonus_value" (a number). The list
/// order is the order of the avatar screen's tiles.
struct AccessoriesObjectsPack {
    /// The resource path the game reads the items from.
    static constexpr std::string_view ResourcePath = "Accessories/objects";

    std::vector<AccessoryObject> objects;

    /// Throws Engine::ContentError naming the file and the entry for a missing or malformed field, a
    /// negative price or level, or an unknown type name. A sprite that is not in the assets is reported in
    /// the error log and drawn as the placeholder.
    [[nodiscard]] static AccessoriesObjectsPack Load(std::string_view path = ResourcePath);
};

} // namespace Quorlan::Tapstride::Accessories
