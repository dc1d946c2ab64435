#pragma once

#include <array>

#include "tokens/screen/TokenSubobject.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Tokens {

/// One research row, found by child index in a copy of the row template: child 0 Title, child 2
/// ThumbnailLeft, child 3 ThumbnailRight, child 5 FillbarProgress, and child 6 holding the five level
/// cells. The widgets belong to the row.
struct TokenObject {
    static constexpr int CellCount = 5;

    Engine::GameObject* Parent = nullptr;
    Engine::Text* Title = nullptr;
    Engine::Image* ThumbnailLeft = nullptr;
    Engine::Image* ThumbnailRight = nullptr;
    Engine::Image* FillbarProgress = nullptr;
    std::array<TokenSubobject, CellCount> tokens{};
    const Shop::ShopObject* shopObject = nullptr;

    /// Collects the widgets of `row`, builds its cells (ids 1 to 5) and fills it. The cells' buttons are
    /// bound to the cells inside this record, so it must not move afterwards. Throws std::logic_error when
    /// the row is not of the template's shape.
    void Build(Engine::GameObject& row, const Shop::ShopObject& upgrade);
    /// Reloads the five cells, then fills the row again.
    void Reload();
    /// Thumbnails, title and the row bar for the current research level.
    void Fill();
};

} // namespace Quorlan::Tapstride::Tokens
