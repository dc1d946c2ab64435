#pragma once

#include <string>

namespace Quorlan::Tapstride::Skins::Samples {

/// Avatar items for tests that are about skins only.
inline const std::string NoAccessories = R"({"objects": []})";

/// Pack "A": a free default, a gold skin x, a skin free of gold with a box price, and a limited one.
inline const std::string PackA = R"({"shoe_name": "A", "boxes_count": 3, "skins": [
    {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
    {"name": "x", "sprite": "sprites/thumb.svg", "cost": 1, "boxes": 0},
    {"name": "boxed", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 5},
    {"name": "rare", "sprite": "sprites/thumb.svg", "cost": 3, "boxes": 5, "limited": true, "drop": true}
]})";

/// Pack "B": its own default and a skin y.
inline const std::string PackB = R"({"shoe_name": "B", "boxes_count": 7, "skins": [
    {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
    {"name": "y", "sprite": "sprites/thumb.svg", "cost": 5, "boxes": 2}
]})";

} // namespace Quorlan::Tapstride::Skins::Samples
