#pragma once

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Accessories {

class Accessory;

/// The widgets of one item tile, found by child index in a copy of the tile template: child 0 the button;
/// its child 0 the thumbnail, child 1 Locked, child 2 the price group (0 gold icon, 1 box icon, 2 price
/// text), child 3 Selected, child 4 the level group (0 padlock image, 1 level text, which is also Padlock).
/// None is owned here: they belong to the tile.
struct ItemTile {
    Engine::GameObject* Parent = nullptr;
    Engine::Image* Thumbnail = nullptr;
    Engine::Button* BuyButton = nullptr;
    Engine::GameObject* Locked = nullptr;
    Engine::GameObject* GoldImage = nullptr;
    Engine::GameObject* BoxesImage = nullptr;
    Engine::Text* Count = nullptr;
    Engine::Text* Level = nullptr;
    Engine::Image* PadlockImage = nullptr;
    Engine::GameObject* Padlock = nullptr;
    Engine::GameObject* Selected = nullptr;
    Accessory* accessory = nullptr;

    /// Throws std::logic_error naming the missing part when `tile` is not of the template's shape.
    [[nodiscard]] static ItemTile From(Engine::GameObject& tile);
};

/// One slot button of the avatar: the button and the three pictures of what the slot holds (on the button,
/// on the avatar, in the chooser's heading), switched on and off together.
struct AccessoryButton {
    Engine::Button* click = nullptr;
    Engine::Image* Thumbnail = nullptr;
    Engine::Image* AvatarThumbnail = nullptr;
    Engine::Image* SelectedWindowThumbnail = nullptr;
};

/// One choice of the chooser: child 0 the button; its child 0 the item's picture, child 2 the worn marker.
struct ChoiceTile {
    Engine::GameObject* Parent = nullptr;
    Engine::GameObject* Selected = nullptr;
    Engine::Image* AccessoryImage = nullptr;
    Engine::Button* button = nullptr;

    [[nodiscard]] static ChoiceTile From(Engine::GameObject& choice);
};

} // namespace Quorlan::Tapstride::Accessories
