#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Skins {

class Popup_Skin1;
class Popup_Skin2;

/// Where the two skin windows sit; the defaults fit the 640 x 960 canvas between header and toolbar.
struct SkinWindowsLayout {
    Engine::Vector2 PanelCenter{320, 480};
    Engine::Vector2 PanelSize{608, 720};
};

/// What the builder made, for the scene to wire into navigation. Both windows start hidden; their close
/// buttons have no listener yet (the pack list's closes everything, the skins screen's goes back to the list).
struct SkinWindows {
    Engine::GameObject& PackList;
    Popup_Skin1& Packs;
    Engine::Button& PackListClose;
    Engine::GameObject& SkinList;
    Popup_Skin2& Skins;
    Engine::Button& SkinListClose;
};

/// Builds the pack list ("Popup_Skin1") and the skins screen ("Popup_Skin2") under `canvas`, registering
/// their tile templates (PackTileTemplate, SkinTileTemplate) in Resources.
SkinWindows BuildSkinWindows(Engine::GameObject& canvas, const SkinWindowsLayout& layout = {});

inline constexpr std::string_view PackTileTemplate = "Skins/PackTile";
inline constexpr std::string_view SkinTileTemplate = "Skins/SkinTile";

} // namespace Quorlan::Tapstride::Skins
