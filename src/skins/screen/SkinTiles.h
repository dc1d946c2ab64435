#pragma once

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Skins {

class Skin;
class SkinPack;

/// The widgets of one pack tile, found by child index in a copy of the pack template: child 0 the button,
/// its child 1 the thumbnail, child 2 Hidden, child 3 the Texts group whose child 1 is Count.
/// None is owned here: they belong to the tile.
struct PackTile {
    Engine::GameObject* Parent = nullptr;
    Engine::Image* Thumbnail = nullptr;
    Engine::Button* BuyButton = nullptr;
    Engine::Text* Count = nullptr;
    Engine::GameObject* Hidden = nullptr;
    Engine::GameObject* Texts = nullptr;
    /// Child 4 of the button: the pack's name.
    Engine::Text* Name = nullptr;
    SkinPack* Pack = nullptr;

    /// Throws std::logic_error naming the missing part when `tile` is not of the template's shape.
    [[nodiscard]] static PackTile From(Engine::GameObject& tile);
};

/// The widgets of one skin tile: child 0 the button; its child 0 the thumbnail, child 1 Hidden (the
/// overlay of an unowned skin), child 2 Price (child 0 holds the box price as its child 1, child 1 the
/// gold price as its child 1), child 3 Selected, child 4 Owned.
struct SkinTile {
    Engine::GameObject* Parent = nullptr;
    Engine::Image* Thumbnail = nullptr;
    Engine::Button* BuyButton = nullptr;
    Engine::Text* CountGold = nullptr;
    Engine::Text* CountBoxes = nullptr;
    Engine::GameObject* Price = nullptr;
    Engine::GameObject* Hidden = nullptr;
    Engine::GameObject* Owned = nullptr;
    Engine::GameObject* Selected = nullptr;
    Skin* Shown = nullptr;

    [[nodiscard]] static SkinTile From(Engine::GameObject& tile);
};

} // namespace Quorlan::Tapstride::Skins
