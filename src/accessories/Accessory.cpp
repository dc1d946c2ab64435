#include "accessories/Accessory.h"

#include <utility>

#include "config/ConVarFloat.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "collections/SkinPrice.h"

namespace Quorlan::Tapstride::Accessories {

Accessory::Accessory(const Engine::Sprite* sprite, std::string name, std::int32_t cost, std::int32_t unlock_lvl,
                     AccessoryType accessoryType, PaymentType paymentType, BonusType bonusType, float bonusValue)
    : sprite(sprite), name(std::move(name)), owned(cost == 0), cost(cost), unlock_lvl(unlock_lvl),
      accessoryType(accessoryType), paymentType(paymentType), bonusType(bonusType), BonusValue(bonusValue),
      accessories_bonus(&Config::Settings::Instance().getConVar<Config::ConVarFloat>("accessories_bonus")) {}

std::int32_t Accessory::GetCost() const {
    return Skins::PriceWithSkinCostMultiplier(cost);
}

void Accessory::BuyAccessories() {
    owned = true;
}

void Accessory::SelectAccessories() {
    Engine::Log::Error("Selected!");
    if (Selected) {
        return;
    }
    StoreBonus(accessories_bonus->getFloat() + BonusPerItem);
    Selected = true;
}

void Accessory::DeselectAccesory() {
    if (Selected) {
        StoreBonus(accessories_bonus->getFloat() - BonusPerItem);
        Selected = false;
    }
    slot_id = -1;
}

void Accessory::StoreBonus(float value) {
    accessories_bonus->setValue(value);
}

} // namespace Quorlan::Tapstride::Accessories
