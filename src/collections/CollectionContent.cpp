/*
 * Reads checked fields from content entries and finds the file name behind a resource path. Each
 * check goes to ContentReader::Require as a predicate, along with the wording of what was
 * expected.
 */
#include "collections/CollectionContent.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Skins::CollectionContent {

const Engine::Sprite* RequireSprite(const Engine::ContentReader& entry, std::string_view field) {
    const std::string path = entry.Require<std::string>(field, "a picture's path under the assets folder",
                                                        [](const std::string& value) { return !value.empty(); });
    // Only logs, since the entry is known here; the load below runs either way.
    if (!Engine::Resources::FindAsset(path, {".svg", ".png"})) {
        Engine::Log::Error(entry.Where() + ": field '" + std::string(field) + "': no such picture: " + path);
    }
    return Engine::Resources::LoadSprite(path);
}

std::int32_t RequireCount(const Engine::ContentReader& entry, std::string_view field) {
    return entry.Require<std::int32_t>(field, "a whole number of 0 or more",
                                       [](std::int32_t value) { return value >= 0; });
}

// Falls back to the path plus ".json" when no asset is found, so a message about a missing file
// can still name it.
std::string FileOf(std::string_view resourcePath) {
    return Engine::Resources::FindAsset(resourcePath, {".json"}).value_or(std::string(resourcePath) + ".json");
}

} // namespace Quorlan::Tapstride::Skins::CollectionContent
