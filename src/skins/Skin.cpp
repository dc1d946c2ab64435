#include "skins/Skin.h"

#include <stdexcept>
#include <utility>

#include "skins/PlayerController.h"
#include "skins/SkinPack.h"
#include "collections/SkinPrice.h"

namespace Quorlan::Tapstride::Skins {

Skin::Skin(const Engine::Sprite* sprite, std::string name, std::string pack_name, std::int32_t cost, std::int32_t boxes,
           SkinPack& pack, bool limited, bool droppable)
    : sprite(sprite), name(std::move(name)), owned(cost == 0), cost(cost), boxes(boxes),
      pack_name(std::move(pack_name)), pack(pack), limited(limited), droppable(droppable) {}

std::int32_t Skin::GetGoldCost() const {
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
