#pragma once

#include <cstdint>
#include <string>

#include "engine/res/SpriteHandle.h"

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Skins {

class SkinPack;

/// One skin of the main sneaker: its picture, prices and whether the player owns it. Registered (and
/// owned) by SkinManagement, which keeps every skin at a fixed address for the life of the registry; the
/// selection is the skin PlayerController shows, so a skin is known by its address and never copied.
class Skin {
public:
    /// Owned from the start exactly when `cost` (the gold price) is 0, whatever the box price.
    Skin(const Engine::Sprite* sprite, std::string name, std::string pack_name, std::int32_t cost, std::int32_t boxes,
         SkinPack& pack, bool limited, bool droppable);
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    [[nodiscard]] SkinPack& GetSkinPack() const { return pack; }
    [[nodiscard]] const Engine::Sprite* GetSprite() const { return sprite; }
    [[nodiscard]] bool IsLimited() const { return limited; }
    [[nodiscard]] bool IsDroppable() const { return droppable; }
    [[nodiscard]] bool IsOwned() const { return owned; }
    /// The bare name within the pack ("default"), not the key.
    [[nodiscard]] const std::string& GetSkinName() const { return name; }
    [[nodiscard]] const std::string& GetPackName() const { return pack_name; }

    /// Current prices: the base prices times the remote "skin_cost_multiplier" (see SkinPrice.h).
    [[nodiscard]] std::int32_t GetGoldCost() const;
    [[nodiscard]] std::int32_t GetBoxesCost() const;

    /// True when this very skin is the one PlayerController shows (false without a PlayerController).
    [[nodiscard]] bool IsSelected() const;
    /// Owns the skin and, the first time one of its skins is owned, its pack. Takes no currency: the
    /// screen that sells it charges first.
    void BuySkin();
    /// Shows the skin on the main sneaker. Raises std::logic_error "Select Skin error : owned = false" for a
    /// skin not owned (the display stays as it was), and std::logic_error when there is no PlayerController.
    void SelectSkin();

private:
    Engine::SpriteHandle sprite;
    std::string name;
    bool owned;
    std::int32_t cost;
    std::int32_t boxes;
    std::string pack_name;
    SkinPack& pack;
    bool limited;
    bool droppable;
};

} // namespace Quorlan::Tapstride::Skins
