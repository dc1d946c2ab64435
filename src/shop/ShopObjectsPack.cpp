#include "shop/ShopObjectsPack.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Shop {

namespace {

bool Positive(float value) {
    return value > 0;
}

/// The entry's thumbnail, or null (reported) when it names none or its file is not in the assets: the
/// shop row is still built, with its own note of the missing picture.
const Engine::Sprite* Thumbnail(const Engine::ContentReader& entry) {
    const std::string path = entry.Optional<std::string>("sprite", "");
    if (path.empty()) {
        Engine::Log::Error(entry.Where() + ": field 'sprite': no thumbnail given");
        return nullptr;
    }
    if (!Engine::Resources::FindAsset(path, {".svg", ".png"})) {
        Engine::Log::Error(entry.Where() + ": field 'sprite': no such picture: " + path);
        return nullptr;
    }
    return Engine::Resources::LoadSprite(path);
}

} // namespace

ShopObjectsPack ShopObjectsPack::Load(std::string_view path) {
    const std::string file = Engine::Resources::FindAsset(path, {".json"}).value_or(std::string(path) + ".json");
    Engine::ContentReader content(Engine::Resources::LoadJson(path), file);

    ShopObjectsPack pack;
    std::map<std::string, std::size_t, std::less<>> seen; // code name -> the entry it first appeared in
    for (const Engine::ContentReader& entry : content.Entries("objects")) {
        ShopObject object;
        object.Name = entry.Require<std::string>("name");
        object.CodeName = entry.Require<std::string>("code_name", "a non-empty text",
                                                     [](const std::string& v) { return !v.empty(); });
        if (auto first = seen.find(object.CodeName); first != seen.end())
            entry.Fail("code_name",
                       "'" + object.CodeName + "' is already the code name of entry " + std::to_string(first->second));
        seen.emplace(object.CodeName, pack.objects.size());
        object.Cost = entry.Require<float>("cost", "a positive number", Positive);
        object.Income = entry.Require<float>("income", "a positive number", Positive);
        object.Sprite = Thumbnail(entry);
        pack.objects.push_back(std::move(object));
    }
    return pack;
}

} // namespace Quorlan::Tapstride::Shop
