#pragma once

#include <cstdint>
#include <string>

#include "accessories/AccessoryType.h"
#include "accessories/BonusType.h"
#include "accessories/PaymentType.h"
#include "engine/res/SpriteHandle.h"

namespace Quorlan::Tapstride::Config {
class ConVarFloat;
}

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Accessories {

/// One avatar item: its picture, price, unlock level, whether the player owns and wears it, and the
/// accessory slot it occupies. Wearing an item raises the income multiplier "accessories_bonus" by 0.05;
/// taking it off lowers it again. Registered (and owned) by AccessoriesManagement, which keeps every item
/// at a fixed address; slots refer to items by address, so an item is never copied.
class Accessory {
public:
    /// How much one worn item adds to "accessories_bonus".
    static constexpr double BonusPerItem = 0.05;

    /// Owned from the start exactly when `cost` is 0; in no slot. Looks up "accessories_bonus" in the
    /// registry (raising when it is not there), which every item then changes.
    Accessory(const Engine::Sprite* sprite, std::string name, std::int32_t cost, std::int32_t unlock_lvl,
              AccessoryType accessoryType, PaymentType paymentType, BonusType bonusType, float bonusValue);
    Accessory(const Accessory&) = delete;
    Accessory& operator=(const Accessory&) = delete;

    [[nodiscard]] AccessoryType GetAccessoryType() const { return accessoryType; }
    [[nodiscard]] PaymentType GetPaymentType() const { return paymentType; }
    [[nodiscard]] const Engine::Sprite* GetSprite() const { return sprite; }
    [[nodiscard]] bool IsOwned() const { return owned; }
    /// The item's name (its key).
    [[nodiscard]] const std::string& GetSkinName() const { return name; }
    [[nodiscard]] BonusType GetBonusType() const { return bonusType; }
    [[nodiscard]] float GetBonusValue() const { return BonusValue; }
    /// The accessory slot (0 to 3) it occupies, or -1.
    [[nodiscard]] std::int32_t GetSlot() const { return slot_id; }
    /// Worn.
    [[nodiscard]] bool IsSelected() const { return Selected; }
    [[nodiscard]] std::int32_t GetUnlockLevel() const { return unlock_lvl; }
    void SetId(std::int32_t count) { slot_id = count; }

    /// The current price in the item's own currency: the base price times the remote
    /// "skin_cost_multiplier" (see SkinPrice.h).
    [[nodiscard]] std::int32_t GetCost() const;

    /// Owns the item. Takes no currency: the avatar screen checks the level and charges first.
    void BuyAccessories();
    /// Wears the item: logs "Selected!", raises "accessories_bonus" by 0.05 (its listeners hear of it) and
    /// marks it worn. Slots and ownership are left alone. Wearing an item worn already changes nothing, so
    /// the multiplier always counts each worn item once.
    void SelectAccessories();
    /// Takes the item off: lowers "accessories_bonus" by 0.05 and clears the worn mark and the slot. For an
    /// item not worn only the slot is cleared, so the multiplier never drops below what is worn.
    void DeselectAccesory();

private:
    /// How many items the stored "accessories_bonus" counts.
    [[nodiscard]] long WornCount() const;
    /// Stores the multiplier of `wornCount` worn items into "accessories_bonus" and notifies its listeners.
    void StoreBonus(long wornCount);

    Engine::SpriteHandle sprite;
    std::string name;
    bool owned;
    std::int32_t cost;
    std::int32_t unlock_lvl;
    AccessoryType accessoryType;
    PaymentType paymentType;
    BonusType bonusType;
    float BonusValue;
    bool Selected = false;
    std::int32_t slot_id = -1;

    /// The registry's "accessories_bonus". The item lives in its session's collection, which goes before
    /// the session's registry, so the reference never outlives the ConVar.
    Config::ConVarFloat* accessories_bonus;
};

} // namespace Quorlan::Tapstride::Accessories
