#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skins/SkinObject.h"

namespace Quorlan::Tapstride::Skins {

/// One skin pack as a content file of the folder "Skins": a JSON object with "shoe_name" (the pack name),
/// "boxes_count" (a whole number of 0 or more) and "skins", the list of the pack's skins in shop order.
/// Each skin has "name", "sprite" (a path under the assets folder), "cost" and "boxes" (whole numbers of
/// 0 or more) and, optionally, "limited" and "drop" (false when left out).
///
///     {"shoe_name": "classic", "boxes_count": 0, "skins": [
///         {"name": "default", "sprite": "sprites/skins/classic/default.svg", "cost": 0, "boxes": 0}]}
struct ShoeSkinsObject {
    /// The resource folder the game reads the packs from.
    static constexpr std::string_view ResourceFolder = "Skins";

    std::int32_t BoxesCount = 0;
    std::string ShoeName;
    std::vector<SkinObject> Skins;
    /// The content file, for messages: "Skins/classic.json".
    std::string File;

    /// Reads one pack file (a resource path such as "Skins/classic"). Throws Engine::ContentError naming the
    /// file and the entry for a missing or malformed field, a negative price, an empty pack, or a skin
    /// named "default" that is not free (it is put on as the pack registers, and only owned skins can be).
    /// A sprite that is not in the assets is reported in the error log and drawn as the placeholder.
    [[nodiscard]] static ShoeSkinsObject Load(std::string_view path);

    /// Every pack file of the folder (the .json files directly in it), in the order of their file names,
    /// so the pack order is the same on every machine; name the files to order the packs. Throws
    /// Engine::ContentError when the folder is missing, any pack is unusable, two files give the same
    /// "shoe_name", or no pack has a "default" skin (a fresh game would have no owned skin to show).
    [[nodiscard]] static std::vector<ShoeSkinsObject> LoadAll(std::string_view folder = ResourceFolder);
};

} // namespace Quorlan::Tapstride::Skins
