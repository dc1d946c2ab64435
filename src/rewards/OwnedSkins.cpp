#include "rewards/OwnedSkins.h"

#include "config/Settings.h"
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
}

} // namespace Quorlan::Tapstride::Rewards
