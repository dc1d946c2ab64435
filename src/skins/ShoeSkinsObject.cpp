/*
 * Reads the skin packs from JSON files and checks them before the registry sees any of them.
 * LoadAll lists the folder, runs Load on each file and then applies the rules that span packs:
 * unique names and at least one default skin. Load and ReadSkin check what a single file can tell.
 * Problems are thrown as errors, so a caller gets the complete list of packs or none.
 */
#include "skins/ShoeSkinsObject.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/res/ContentError.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"
#include "collections/CollectionContent.h"
#include "skins/SkinManagement.h"

namespace Quorlan::Tapstride::Skins {

namespace {

SkinObject ReadSkin(const Engine::ContentReader& entry) {
    SkinObject skin;
    skin.Name = entry.Require<std::string>("name", "a non-empty text", [](const std::string& v) { return !v.empty(); });
    skin.Sprite = CollectionContent::RequireSprite(entry, "sprite");
    skin.Cost = CollectionContent::RequireCount(entry, "cost");
    skin.Boxes = CollectionContent::RequireCount(entry, "boxes");
    skin.Limited = entry.Optional<bool>("limited", false);
    skin.Drop = entry.Optional<bool>("drop", false);
    // Kept so that SkinManagement can still name the entry when it finds a duplicate skin after
    // the reader is gone.
    skin.Where = entry.Where();
    // Registering a pack puts its default skin on, which only an owned, so a free, skin can be.
    if (skin.Name == SkinManagement::DefaultSkinName && skin.Cost != 0) {
        entry.Fail("cost", "expected 0: the \"default\" skin is every player's from the start");
    }
    return skin;
}

/// The pack files directly in the folder, as resource paths ("Skins/classic"), by file name.
std::vector<std::string> PackPaths(std::string_view folder) {
    const std::filesystem::path directory = Engine::Resources::AssetsFolder() / folder;
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined ends in the same
    // ContentError as a missing folder.
    if (!std::filesystem::is_directory(directory, error)) {
        throw Engine::ContentError(std::string(folder) + ": no such content folder in " +
                                   Engine::Resources::AssetsFolder().string());
    }
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        // The extension is compared exactly, so "classic.JSON" is skipped, and subfolders are not
        // entered.
        if (file.is_regular_file() && file.path().extension() == ".json") {
            names.push_back(file.path().stem().string());
        }
    }
    // Directory iteration has no specified order. Names sort by character, not by number: "pack10"
    // comes before "pack2".
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(std::string(folder) + "/" + name);
    }
    return paths;
}

} // namespace

ShoeSkinsObject ShoeSkinsObject::Load(std::string_view path) {
    ShoeSkinsObject pack;
    pack.File = CollectionContent::FileOf(path);
    // The file name goes to the reader as well, so it has to be set before this line.
    Engine::ContentReader content(Engine::Resources::LoadJson(path), pack.File);
    pack.ShoeName =
        content.Require<std::string>("shoe_name", "a non-empty text", [](const std::string& v) { return !v.empty(); });
    pack.BoxesCount = CollectionContent::RequireCount(content, "boxes_count");
    for (const Engine::ContentReader& entry : content.Entries("skins")) {
        pack.Skins.push_back(ReadSkin(entry));
    }
    // The pack screen shows a pack by its first skin.
    if (pack.Skins.empty()) {
        content.Fail("skins", "expected at least one skin");
    }
    return pack;
}

std::vector<ShoeSkinsObject> ShoeSkinsObject::LoadAll(std::string_view folder) {
    std::vector<ShoeSkinsObject> packs;
    // Maps each pack name to the file that gave it first, so that the error can name both files.
    std::map<std::string, std::string, std::less<>> fileOfPack;
    bool anyDefault = false;
    for (const std::string& path : PackPaths(folder)) {
        ShoeSkinsObject pack = Load(path);
        if (auto first = fileOfPack.find(pack.ShoeName); first != fileOfPack.end()) {
            throw Engine::ContentError(pack.File + ": field 'shoe_name': '" + pack.ShoeName +
                                       "' is already the pack of " + first->second);
        }
        fileOfPack.emplace(pack.ShoeName, pack.File);
        // One default skin in the whole folder is enough; a pack without one is accepted.
        anyDefault = anyDefault || std::any_of(pack.Skins.begin(), pack.Skins.end(), [](const SkinObject& skin) {
                         return skin.Name == SkinManagement::DefaultSkinName;
                     });
        // The move comes last because the checks above still read the pack. The map holds its own
        // copies of the name and file.
        packs.push_back(std::move(pack));
    }
    if (!anyDefault) {
        throw Engine::ContentError(std::string(folder) + ": no pack has a skin named \"default\": a new player " +
                                   "would have no skin to wear");
    }
    return packs;
}

} // namespace Quorlan::Tapstride::Skins
