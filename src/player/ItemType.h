#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Player {

/// What a currency movement was for; analytics receive the member's name as the item type.
/// The values are fixed (5 is unused) because they are what the analytics history holds.
enum class ItemType {
    Shoes = 0,
    Boosts = 1,
    Upgrades = 2,
    Reward = 3,
    Achievment = 4,
    Other = 6,
    Minigames = 7,
    SkinPack = 8,
};

/// The member's name ("Minigames"); "Unknown" for a value that names no member.
[[nodiscard]] constexpr std::string_view ToString(ItemType type) {
    switch (type) {
    case ItemType::Shoes: return "Shoes";
    case ItemType::Boosts: return "Boosts";
    case ItemType::Upgrades: return "Upgrades";
    case ItemType::Reward: return "Reward";
    case ItemType::Achievment: return "Achievment";
    case ItemType::Other: return "Other";
    case ItemType::Minigames: return "Minigames";
    case ItemType::SkinPack: return "SkinPack";
    }
    return "Unknown";
}

} // namespace Quorlan::Tapstride::Player
