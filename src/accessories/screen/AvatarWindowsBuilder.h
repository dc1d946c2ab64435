#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Accessories {

class Popup_Avatar;
class Popup_Avatar2;

/// Where the avatar windows sit; the defaults fit the 640 x 960 canvas between header and toolbar.
struct AvatarWindowsLayout {
    Engine::Vector2 PanelCenter{320, 480};
    Engine::Vector2 PanelSize{608, 720};
};

/// What the builder made. Both windows start hidden; their close buttons have no listener yet (the avatar's
/// closes everything, the chooser's goes back to the avatar).
struct AvatarWindows {
    Engine::GameObject& Avatar;
    Popup_Avatar& Screen;
    Engine::Button& AvatarClose;
    Engine::GameObject& Chooser;
    Popup_Avatar2& Choices;
    Engine::Button& ChooserClose;
};

/// Builds the avatar screen ("Popup_Avatar") and its chooser ("Popup_Avatar2") under `canvas`, registering
/// the tile and choice templates in Resources.
AvatarWindows BuildAvatarWindows(Engine::GameObject& canvas, const AvatarWindowsLayout& layout = {});

inline constexpr std::string_view ItemTileTemplate = "Avatar/ItemTile";
inline constexpr std::string_view ChoiceTemplate = "Avatar/Choice";

} // namespace Quorlan::Tapstride::Accessories
