#pragma once

#include <array>
#include <string_view>

namespace Quorlan::Tapstride::SQL::Schema {

/// The statements that create the game's tables, run in this order on every first open.
/// Columns carry no declared types: each value keeps the storage class it was bound with.
inline constexpr std::array<std::string_view, 7> CreateStatements{
    "CREATE TABLE IF NOT EXISTS `settings`(`property` UNIQUE, `value`)",
    "CREATE TABLE IF NOT EXISTS `achievments` (`achievment` UNIQUE)",
    "CREATE TABLE IF NOT EXISTS `shop` (`name`, `count`, UNIQUE (`name`))",
    "CREATE TABLE IF NOT EXISTS `skins_packs` (`name` UNIQUE)",
    "CREATE TABLE IF NOT EXISTS `skins` (`shoe`, `skinname`, `owned`, `selected`, UNIQUE(`shoe`, `skinname`))",
    "CREATE TABLE IF NOT EXISTS `accessories` (`name` UNIQUE, `owned`, `selected`)",
    "CREATE TABLE IF NOT EXISTS `tokens` (`token_name` UNIQUE, `level`, `timestampend`)",
};

/// The tables those statements create; a file that lacks any of them was not written by the game.
inline constexpr std::array<std::string_view, 7> TableNames{
    "settings", "achievments", "shop", "skins_packs", "skins", "accessories", "tokens",
};

} // namespace Quorlan::Tapstride::SQL::Schema
