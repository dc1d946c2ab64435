#pragma once

#include <string_view>

#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Shop {

class Popup_Shop;

/// Where the shop window sits and how big its pieces are; the defaults fit the 640 x 960 canvas with the
/// header (110 units) above and the toolbar (96 units) below. Scene builders may fill it from tuning data.
struct ShopWindowLayout {
    /// The panel's centre and size on the canvas (origin bottom-left, y up).
    Engine::Vector2 PanelCenter{320, 480};
    Engine::Vector2 PanelSize{608, 720};
    /// Height of one upgrade row (its width is the list's).
    float RowHeight = 118;
    /// Gap between rows.
    float RowSpacing = 8;
    /// Where the flying box lands: the header's box counter, in canvas units from the bottom-left.
    Engine::Vector2 BoxDestination{466, 897};
};

/// What the shop window builder made, for the scene to wire into navigation.
struct ShopWindow {
    /// The window: starts hidden; showing it (UIManager::GoToScreen) builds the rows on its first showing.
    Engine::GameObject& Window;
    /// The screen component on the window.
    Popup_Shop& Screen;
    /// The close button at the panel's top right; it has no listener yet (the scene binds it to
    /// UIManager::CloseWindow or GoBack).
    Engine::Button& CloseButton;
};

/// Builds the shop window under `canvas`: a 40 % black scrim, the white panel with the title "Shop", the
/// close button, the batch selector and the scrolling list that receives one row per upgrade. Registers
/// the row template (RowTemplateName) and the flying box template (BoxTemplateName) in Resources, replacing
/// earlier ones. The box flies under GUIHelper::canvas() ("ErrorCanvas"), which the scene must hold by the
/// time the first threshold is reached.
ShopWindow BuildShopWindow(Engine::GameObject& canvas, const ShopWindowLayout& layout = {});

/// The names of the two templates in Resources.
inline constexpr std::string_view RowTemplateName = "Shop/UpgradeRow";
inline constexpr std::string_view BoxTemplateName = "Shop/FlyingBox";

} // namespace Quorlan::Tapstride::Shop
