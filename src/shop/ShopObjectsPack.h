#pragma once

#include <string_view>
#include <vector>

#include "shop/ShopObject.h"

namespace Quorlan::Tapstride::Shop {

/// The upgrade catalogue as a content asset: a JSON object whose list "objects" holds one entry per
/// upgrade with "name", "code_name", "sprite" (a path under the assets folder), "cost" and "income".
/// The list order is the order of the shop rows and gives each upgrade its research index.
struct ShopObjectsPack {
    /// The resource path the game reads the catalogue from.
    static constexpr std::string_view ResourcePath = "Shop/objects";

    std::vector<ShopObject> objects;

    /// Reads the catalogue at `path`. Throws Engine::ContentError naming the file and the entry for a
    /// missing or malformed field, a cost or income that is not positive, or a code name used twice. An
    /// entry without a usable thumbnail is kept without one and reported in the error log.
    [[nodiscard]] static ShopObjectsPack Load(std::string_view path = ResourcePath);
};

} // namespace Quorlan::Tapstride::Shop
