#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/res/SpriteHandle.h"

namespace Quorlan::Tapstride::Engine {

class AnimatorController;
class AudioClip;
class GameObject;
struct Font;
struct Sprite;

/// Everything the game loads from its assets folder, by path relative to that folder, loaded once and kept
/// until the assets folder changes (sprites for as long as a SpriteHandle holds them). Paths may leave out the
/// extension, as the game's code does ("Shop/objects", "Sprites/Minigames/FlappySneaker/GoldBar").
///
/// The assets folder is found on first use (see AssetLocator.h): TAPSTRIDE_ASSETS, then beside the
/// executable, then the installed and source-tree folders the build knows.
class Resources {
public:
    [[nodiscard]] static const std::filesystem::path& AssetsFolder();
    /// Uses this folder from now on and forgets everything loaded from the previous one (tests, tools).
    /// Pointers handed out before are invalid afterwards, except sprites still held by a SpriteHandle;
    /// templates are kept. An empty path goes back to
    /// finding the folder as on first use.
    static void UseAssetsFolder(std::filesystem::path folder);

    /// The file for `path`: as given if it exists and has an extension, else with the first of `extensions`
    /// (".json") that exists. Relative to the assets folder; empty when there is none.
    [[nodiscard]] static std::optional<std::string> FindAsset(std::string_view path,
                                                              std::initializer_list<std::string_view> extensions);

    /// A JSON content file. Throws ContentError naming the file when it is missing or does not parse
    /// (with the line and column of the mistake).
    [[nodiscard]] static const nlohmann::json& LoadJson(std::string_view path);

    /// A picture (.svg or .png). Never null: a missing file is reported once in the error log and stands
    /// in as a placeholder sprite (Sprite::missing) that screens lay out normally and the backend draws in
    /// its placeholder colour. Nine-slice borders come from sprites/nine_slice.json.
    [[nodiscard]] static SpriteHandle LoadSprite(std::string_view path);

    /// A typeface by name ("RobotoSlab-Regular", "RobotoSlab-Bold"): fonts/<name>.otf or .ttf in the assets,
    /// else Debian's fonts-roboto-slab folder. Never null; a font found nowhere is reported once.
    [[nodiscard]] static const Font* LoadFont(std::string_view name);

    /// A sound (.ogg or .wav); nullptr, reported once in the error log, when there is no such file.
    [[nodiscard]] static const AudioClip* LoadAudioClip(std::string_view path);

    /// An animator controller (.json). Throws ContentError when missing or malformed.
    [[nodiscard]] static const AnimatorController* LoadAnimatorController(std::string_view path);

    /// Registers a prototype object under a name (scene builders do this); Instantiate copies it. A second
    /// registration under the same name replaces the first.
    static void RegisterTemplate(std::string name, std::unique_ptr<GameObject> prototype);
    /// The prototype registered under the name; throws std::invalid_argument naming it when there is none.
    [[nodiscard]] static const GameObject& Template(std::string_view name);
    [[nodiscard]] static bool HasTemplate(std::string_view name);
    /// Drops every registered template (between scene loads in tests).
    static void ClearTemplates();
};

} // namespace Quorlan::Tapstride::Engine
