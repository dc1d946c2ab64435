#pragma once

#include <string>

namespace Quorlan::Tapstride::Accessories::Samples {

/// One entry of "Accessories/objects.json"; `extra` adds fields (", \"bonus_value\": 3").
inline std::string Item(const std::string& name, int cost, int level, const std::string& payment,
                        const std::string& type, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "sprite": "sprites/thumb.svg", "cost": )" + std::to_string(cost) +
           R"(, "unlock_lvl": )" + std::to_string(level) + R"(, "payment_type": ")" + payment +
           R"(", "accessory_type": ")" + type + "\"" + extra + "}";
}

/// Two clothes items and five accessories; "free" costs nothing.
inline const std::string Wardrobe =
    R"({"objects": [)" + Item("shirt", 10, 1, "GOLD", "CLOTHES") + "," + Item("jacket", 5, 3, "BOXES", "CLOTHES") +
    "," + Item("a1", 5, 2, "GOLD", "ACCESSORY") + "," + Item("a2", 3, 2, "BOXES", "ACCESSORY") + "," +
    Item("free", 0, 0, "GOLD", "ACCESSORY") + "," +
    Item("a4", 7, 9, "GOLD", "ACCESSORY", R"(, "bonus_type": "GOLD_BAR_CHANCE", "bonus_value": 3)") + "," +
    Item("a5", 5, 10, "BOXES", "ACCESSORY") + "]}";

/// A skin pack for tests that are about accessories only.
inline const std::string OnePack = R"({"shoe_name": "A", "boxes_count": 0, "skins": [
    {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0}]})";

} // namespace Quorlan::Tapstride::Accessories::Samples
