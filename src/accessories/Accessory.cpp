#include "accessories/Accessory.h"

#include <cmath>
#include <utility>

#include "collections/SkinPrice.h"
#include "config/ConVarFloat.h"
#include "config/Settings.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Accessories {

Accessory::Accessory(const Engine::Sprite* picture, std::string itemName, std::int32_t price, std::int32_t unlockLevel,
                     AccessoryType kind, PaymentType paidWith, BonusType bonus, float bonusValue)
    : sprite(picture), name(std::move(itemName)), owned(price == 0), cost(price), unlock_lvl(unlockLevel),
      accessoryType(kind), paymentType(paidWith), bonusType(bonus), BonusValue(bonusValue),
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
    StoreBonus(WornCount() + 1);
    Selected = true;
}

void Accessory::DeselectAccesory() {
    if (Selected) {
        StoreBonus(WornCount() - 1);
        Selected = false;
    }
    slot_id = -1;
}

long Accessory::WornCount() const {
    // The stored multiplier is always 1 + count x 0.05 to float precision, so the count reads back exactly;
    // adding 0.05 to the float itself would carry its rounding error into every later change.
    return std::lround((static_cast<double>(accessories_bonus->getFloat()) - 1.0) / BonusPerItem);
}

void Accessory::StoreBonus(long wornCount) {
    accessories_bonus->setValue(static_cast<float>(1.0 + static_cast<double>(wornCount) * BonusPerItem));
}

} // namespace Quorlan::Tapstride::Accessories
