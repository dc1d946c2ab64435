#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Shop {
struct ShopObject;
}

namespace Quorlan::Tapstride::Tokens {

/// One level cell of a research row, found by child index in the cell: child 1 ActiveIndicator, child 2
/// Overlay (with TimeUpgrade as its child 0), child 3 StartUpgradeButton (with UpgradeCost as its child 0).
/// The widgets belong to the cell; nothing is owned here.
struct TokenSubobject {
    /// The tint of locked cells.
    static constexpr Engine::Color Disabled{0.7169812f, 0.7169812f, 0.7169812f, 1};

    Engine::GameObject* Parent = nullptr;
    Engine::GameObject* ActiveIndicator = nullptr;
    Engine::Image* Overlay = nullptr;
    Engine::Text* TimeUpgrade = nullptr;
    Engine::Button* StartUpgradeButton = nullptr;
    Engine::Text* UpgradeCost = nullptr;
    /// The research level this cell stands for, 1 to 5.
    std::int32_t id = 0;
    /// The upgrade of the row; owned by the upgrade manager.
    const Shop::ShopObject* shopObject = nullptr;

    /// Collects the widgets of `cell`, sets the price and duration labels and binds the start button (to
    /// this record, which must therefore stay where it is). Throws std::logic_error when the cell is not
    /// of the template's shape.
    void Build(Engine::GameObject& cell, std::int32_t level, const Shop::ShopObject& upgrade);
    /// Shows the cell's state for the upgrade's current research level.
    void Reload();
    /// Starts this level's research when it is the next level, the cash covers it and no research runs;
    /// otherwise nothing.
    void StartUpgrade();
    /// The start button is usable exactly when a tap would start the research.
    void RefreshButton();
    [[nodiscard]] bool CanStart() const;

    /// "{h}h {mm}m" with whole total hours and the minutes part.
    [[nodiscard]] static std::string FormatDuration(std::int32_t seconds);
};

} // namespace Quorlan::Tapstride::Tokens
