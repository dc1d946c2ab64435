/*
 * Keeps the number of owned skins that have a price in a setting for the tutorial; the account's
 * change event only marks the count as stale, and the next Update redoes it.
 */
#include "rewards/OwnedSkins.h"

#include "config/Settings.h"
#include "player/PlayerAccount.h"
#include "player/VariableType.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"
#include "ui/helpers/TutorialConVars.h"

namespace Quorlan::Tapstride::Rewards {

std::int32_t OwnedSkins::Count() {
    std::int32_t owned = 0;
    for (const Skins::Skin* skin : Skins::SkinManagement::Instance().GetSkins())
        if (skin->IsOwned() && (skin->GetGoldCost() > 0 || skin->GetBoxesCost() > 0)) ++owned;
    Config::Settings::Instance().setValue(Helpers::UI::TutorialConVars::OwnedSkins, owned);
    return owned;
}

void TutorialProgress::Awake() {
    Helpers::UI::TutorialConVars::Register();
    OwnedSkins::Count();
    if (auto* account = Player::PlayerAccount::Instance())
        purchases = account->OnAccountChanged.Subscribe([this](Player::VariableType type, auto, auto) {
            if (type == Player::VariableType::Gold || type == Player::VariableType::Boxes) recount = true;
        });
}

void TutorialProgress::Update() {
    // The price is taken before the skin is owned: counted once the purchase is done.
    if (!recount) return;
    // Cleared once for any number of changes since the last Update, so gold and boxes changing
    // together cost one count.
    recount = false;
    OwnedSkins::Count();
}

void TutorialProgress::OnDestroy() {
    // The handler holds a pointer to this object, so it has to be dropped before the object goes.
    purchases.Reset();
}

} // namespace Quorlan::Tapstride::Rewards
