/*
 * Holds the rules for owning, pricing and wearing a skin. Ownership is kept here, but the
 * selection is not: it lives in PlayerController as a pointer, which SelectSkin sets and
 * IsSelected compares with this object.
 */
#include "skins/Skin.h"

#include <stdexcept>
#include <utility>

#include "skins/PlayerController.h"
#include "skins/SkinPack.h"
#include "collections/SkinPrice.h"

namespace Quorlan::Tapstride::Skins {

Skin::Skin(const Engine::Sprite* picture, std::string skinName, std::string packName, std::int32_t goldCost,
           std::int32_t boxesCost, SkinPack& owningPack, bool isLimited, bool isDroppable)
    : sprite(picture), name(std::move(skinName)), owned(goldCost == 0), cost(goldCost), boxes(boxesCost),
      pack_name(std::move(packName)), pack(owningPack), limited(isLimited), droppable(isDroppable) {}

std::int32_t Skin::GetGoldCost() const {
    // The multiplier is applied on every call and the stored cost stays the base price, which is
    // also what decides whether a skin is free from the start.
    return PriceWithSkinCostMultiplier(cost);
}

std::int32_t Skin::GetBoxesCost() const {
    return PriceWithSkinCostMultiplier(boxes);
}

bool Skin::IsSelected() const {
    const Player::PlayerController* controller = Player::PlayerController::Instance();
    return controller != nullptr && controller->GetSelectedSkin() == this;
}

void Skin::BuySkin() {
    // Repeating the call changes nothing, as a pack already owned is not bought again.
    owned = true;
    if (!pack.Owned()) {
        pack.Buy();
    }
}

void Skin::SelectSkin() {
    if (!owned) {
        throw std::logic_error("Select Skin error : owned = false");
    }
    Player::PlayerController* controller = Player::PlayerController::Instance();
    if (controller == nullptr) {
        throw std::logic_error("Select Skin error : no PlayerController to show " + pack_name + "_" + name);
    }
    controller->SetShow(*this);
}

} // namespace Quorlan::Tapstride::Skins
