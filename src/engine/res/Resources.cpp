#include "engine/res/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/res/AssetLocator.h"
#include "engine/res/ContentError.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Font.h"
#include "engine/res/ImageSize.h"
#include "engine/res/Sprite.h"
#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {

constexpr std::string_view nineSliceRegistry = "sprites/nine_slice.json";
constexpr std::string_view systemFontFolder = "/usr/share/fonts/opentype/roboto/slab";
// Laid out like a small icon, so that a missing picture is noticed rather than collapsing its element.
constexpr float placeholderSize = 100.0F;

/// Everything loaded from the current assets folder. Node-based maps keep every value at a fixed address.
struct Store {
    // Unset until AssetsFolder is first asked, and again after UseAssetsFolder is given an empty
    // path.
    std::optional<std::filesystem::path> folder;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    // Paths already reported as missing. A clip has no placeholder to cache, so this set is what
    // stops a repeated search and a repeated log line.
    std::set<std::string, std::less<>> missingClips;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
    // Unset means the registry has not been read yet; an empty map means it was read or does not
    // exist, and is not looked for again.
    std::optional<std::map<std::string, SpriteBorder, std::less<>>> borders;
    /// Every sprite handed out, from this folder or an earlier one, while someone holds it: a plain pointer
    /// passed along still finds its owner, so that a holder can keep it alive.
    std::map<const Sprite*, std::weak_ptr<const Sprite>> handedOut;
};

Store& TheStore() {
    return EngineContext::Current().Get<Store>();
}

bool IsFile(const std::filesystem::path& path) {
    // The error_code overload does not throw, so a path that cannot be examined simply counts as
    // no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

/// Line and column (from 1) of a byte offset, for messages a person can follow in an editor.
std::string LineAndColumn(const std::string& text, std::size_t byteOffset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < byteOffset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

nlohmann::json ParseJsonFile(const std::filesystem::path& file, const std::string& shownName) {
    std::string text = ReadText(file);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message repeats its position in bytes; ours gives line and column instead.
        std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        // The library's position comes before the words "syntax error", so the text is cut from
        // there. A message without those words is kept whole.
        std::string what = error.what();
        if (auto detail = what.find("syntax error"); detail != std::string::npos) {
            what = what.substr(detail);
        }
        throw ContentError(shownName + ": not valid JSON at " + LineAndColumn(text, offset) + ": " + what);
    }
}

const std::map<std::string, SpriteBorder, std::less<>>& Borders() {
    Store& store = TheStore();
    if (!store.borders) {
        // The map is filled locally and stored only when every entry has been read. A bad entry
        // throws before that, so borders stays unset and the next call fails again instead of
        // using half a registry.
        std::map<std::string, SpriteBorder, std::less<>> borders;
        if (IsFile(Resources::AssetsFolder() / nineSliceRegistry)) {
            const nlohmann::json& registry = Resources::LoadJson(nineSliceRegistry);
            ContentReader reader(registry, std::string(nineSliceRegistry));
            if (!registry.is_object()) {
                reader.Fail("expected an object of sprite paths");
            }
            auto nonNegative = [](float v) { return v >= 0; };
            for (const auto& [sprite, _] : registry.items()) {
                // Reading through Object puts the sprite path into the message, so a bad left
                // border is reported with the path followed by ".left".
                ContentReader entry = reader.Object(sprite);
                borders[sprite] = SpriteBorder{entry.Require<float>("left", "a number of 0 or more", nonNegative),
                                               entry.Require<float>("bottom", "a number of 0 or more", nonNegative),
                                               entry.Require<float>("right", "a number of 0 or more", nonNegative),
                                               entry.Require<float>("top", "a number of 0 or more", nonNegative)};
            }
        }
        store.borders = std::move(borders);
    }
    return *store.borders;
}

} // namespace

const std::filesystem::path& Resources::AssetsFolder() {
    Store& store = TheStore();
    if (!store.folder) {
        store.folder = FindAssetsFolder(AssetSearch::ForThisProcess());
        Log::Info("Assets: " + store.folder->string());
    }
    return *store.folder;
}

void Resources::UseAssetsFolder(std::filesystem::path folder) {
    Store& store = TheStore();
    store.json.clear();
    store.sprites.clear();
    // This must follow sprites.clear(): only then have the sprites that nobody but the cache held
    // expired. Those still held stay listed, so new handles to them can still find their owner.
    std::erase_if(store.handedOut, [](const auto& entry) { return entry.second.expired(); });
    store.fonts.clear();
    store.clips.clear();
    store.missingClips.clear();
    store.controllers.clear();
    store.borders.reset();
    if (folder.empty()) {
        store.folder.reset();
    } else {
        store.folder = std::move(folder);
    }
}

std::optional<std::string> Resources::FindAsset(std::string_view path,
                                                std::initializer_list<std::string_view> extensions) {
    const std::filesystem::path& folder = AssetsFolder();
    std::string asGiven(path);
    // A dot in the name is not proof of a full file name. If "icon.v2" is no file itself, the loop
    // still tries "icon.v2.svg".
    if (std::filesystem::path(asGiven).has_extension() && IsFile(folder / asGiven)) {
        return asGiven;
    }
    // The order of extensions is the priority: LoadSprite passes .svg before .png, so the SVG wins
    // when both exist.
    for (std::string_view extension : extensions) {
        std::string candidate = asGiven + std::string(extension);
        if (IsFile(folder / candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

const nlohmann::json& Resources::LoadJson(std::string_view path) {
    Store& store = TheStore();
    // The key is the path as given, so "Shop/objects" and "Shop/objects.json" are cached as two
    // separate copies of the same content.
    if (auto cached = store.json.find(path); cached != store.json.end()) {
        return *cached->second;
    }
    auto file = FindAsset(path, {".json"});
    if (!file) {
        throw ContentError(std::string(path) + ": no such content file in " + AssetsFolder().string());
    }
    // A parse error leaves here before anything is cached, so the next call reads the file again.
    auto parsed = std::make_unique<nlohmann::json>(ParseJsonFile(AssetsFolder() / *file, *file));
    return *store.json.emplace(std::string(path), std::move(parsed)).first->second;
}

SpriteHandle Resources::LoadSprite(std::string_view path) {
    Store& store = TheStore();
    if (auto cached = store.sprites.find(path); cached != store.sprites.end()) {
        return cached->second.get();
    }
    auto sprite = std::make_shared<Sprite>();
    auto file = FindAsset(path, {".svg", ".png"});
    if (!file) {
        Log::Error("Sprite not found: " + std::string(path));
        // The placeholder is cached below like a real sprite, which is why a missing path is
        // logged once and not on every load.
        sprite->path = std::string(path);
        sprite->width = placeholderSize;
        sprite->height = placeholderSize;
        sprite->missing = true;
    } else {
        sprite->path = *file;
        if (auto size = ReadImageSize(AssetsFolder() / *file)) {
            sprite->width = size->width;
            sprite->height = size->height;
        } else {
            // The picture exists, so missing stays unset; only its size is made up.
            Log::Error("Sprite has no size that can be read: " + *file);
            sprite->width = placeholderSize;
            sprite->height = placeholderSize;
        }
        const auto& borders = Borders();
        // Borders are looked up by the resolved name, extension included, so registry keys must be
        // written that way: "sprites/panel.svg", not "sprites/panel".
        if (auto border = borders.find(*file); border != borders.end()) {
            sprite->border = border->second;
        }
    }
    // The entry must exist before the return below, because converting the plain pointer to a
    // SpriteHandle searches handedOut for the owner. Assigning through the index also replaces an
    // expired entry if a new sprite lands on an old one's address.
    store.handedOut[sprite.get()] = sprite;
    return store.sprites.emplace(std::string(path), std::move(sprite)).first->second.get();
}

SpriteHandle::SpriteHandle(const Sprite* held) : sprite(held) {
    if (held == nullptr) return;
    auto& handedOut = TheStore().handedOut;
    // lock() shares ownership while the sprite lives and gives an empty owner once it has expired.
    // A pointer that LoadSprite did not hand out is not in the map, so the handle carries it
    // without keeping it alive.
    if (auto found = handedOut.find(held); found != handedOut.end()) owner = found->second.lock();
}

const Font* Resources::LoadFont(std::string_view name) {
    Store& store = TheStore();
    if (auto cached = store.fonts.find(name); cached != store.fonts.end()) {
        return cached->second.get();
    }
    auto font = std::make_unique<Font>();
    font->name = std::string(name);
    if (auto file = FindAsset("fonts/" + font->name, {".otf", ".ttf"})) {
        font->file = AssetsFolder() / *file;
    } else {
        // Outside the assets folder only .otf is tried. The path is kept even when no such file
        // exists, and missing tells the two cases apart.
        font->file = std::filesystem::path(systemFontFolder) / (font->name + ".otf");
        if (!IsFile(font->file)) {
            Log::Error("Font not found: " + font->name);
            font->missing = true;
        }
    }
    return store.fonts.emplace(std::string(name), std::move(font)).first->second.get();
}

const AudioClip* Resources::LoadAudioClip(std::string_view path) {
    Store& store = TheStore();
    if (auto cached = store.clips.find(path); cached != store.clips.end()) {
        return cached->second.get();
    }
    if (store.missingClips.contains(path)) {
        return nullptr;
    }
    auto file = FindAsset(path, {".ogg", ".wav"});
    if (!file) {
        Log::Error("Sound not found: " + std::string(path));
        store.missingClips.emplace(path);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(*file, AssetsFolder() / *file);
    return store.clips.emplace(std::string(path), std::move(clip)).first->second.get();
}

const AnimatorController* Resources::LoadAnimatorController(std::string_view path) {
    Store& store = TheStore();
    if (auto cached = store.controllers.find(path); cached != store.controllers.end()) {
        return cached->second.get();
    }
    // The resolved name is wanted for the controller; LoadJson does its own search and throws if
    // there is no file. The fallback to the given path therefore matters only when the JSON was
    // cached and its file has since gone.
    auto file = FindAsset(path, {".json"});
    const nlohmann::json& content = LoadJson(path);
    auto controller = std::make_unique<AnimatorController>(content, file.value_or(std::string(path)));
    return store.controllers.emplace(std::string(path), std::move(controller)).first->second.get();
}

} // namespace Quorlan::Tapstride::Engine
