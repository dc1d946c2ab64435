#pragma once

#include <array>

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Shop {

/// The widgets of one shop row, found by child index in a copy of the row template:
/// child 1 Thumbnail, child 2 Name_Text, child 3 Description, child 4 BuyButton (its child 0 UpgradePrice,
/// child 1 Box with the Fillbar as its child 0, child 2 Count) and child 5 holding the five pips.
/// None of them is owned here: they belong to the row.
struct ShopElement {
    static constexpr int PipCount = 5;

    Engine::GameObject* Parent = nullptr;
    Engine::Image* Thumbnail = nullptr;
    Engine::Text* Name_Text = nullptr;
    Engine::Text* Description = nullptr;
    Engine::Button* BuyButton = nullptr;
    Engine::Text* UpgradePrice = nullptr;
    Engine::Text* Count = nullptr;
    Engine::Image* Fillbar = nullptr;
    Engine::GameObject* Box = nullptr;
    std::array<Engine::GameObject*, PipCount> Tokens{};

    /// Collects the widgets of `row`. Throws std::logic_error naming what is missing when the row is not of
    /// the template's shape, so a wrong template fails where it is built, not on the first purchase.
    [[nodiscard]] static ShopElement From(Engine::GameObject& row);
};

} // namespace Quorlan::Tapstride::Shop
