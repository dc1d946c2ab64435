#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Engine {
class ContentReader;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Skins {

/// Fields that the skin packs and the avatar items read alike.
namespace CollectionContent {

/// The entry's picture, a required path under the assets folder. Never null: a picture that is not there
/// is reported in the error log, naming the entry, and stands in as the engine's placeholder, so a missing
/// file costs its look and not the game.
[[nodiscard]] const Engine::Sprite* RequireSprite(const Engine::ContentReader& entry, std::string_view field);

/// A required whole number of 0 or more (a price, a level).
[[nodiscard]] std::int32_t RequireCount(const Engine::ContentReader& entry, std::string_view field);

/// The content file behind a resource path, for messages: "Skins/classic.json".
[[nodiscard]] std::string FileOf(std::string_view resourcePath);

} // namespace CollectionContent
} // namespace Quorlan::Tapstride::Skins
