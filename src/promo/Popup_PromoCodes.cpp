#include "promo/Popup_PromoCodes.h"

#include "ads/AdsManagement.h"
#include "ads/Button_IgnoreAd.h"
#include "ads/IAdsManagement.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "promo/PromoCodes.h"

using Quorlan::Tapstride::Ads::AdsManagement;

void Popup_PromoCodes::Start() {
    if (ShowAD != nullptr) ShowAD->onClick.AddListener([this] { UseCode(true); });
    if (NormalReward != nullptr) NormalReward->onClick.AddListener([this] { UseCode(false); });
}

void Popup_PromoCodes::OnEnable() {
    if (input != nullptr) input->text("");
}

void Popup_PromoCodes::UseCode(bool showAds) {
    if (codes == nullptr || input == nullptr || Connecting()) return;
    const std::string typed = input->text();
    input->text("");
    codes->Redeemer().UseCode(typed, showAds);
    BlockButtons(Connecting());
}

bool Popup_PromoCodes::Connecting() const { return codes != nullptr && codes->Redeemer().Connecting(); }

void Popup_PromoCodes::BlockButtons(bool block) {
    if (NormalReward != nullptr) NormalReward->interactable(!block);
    if (ShowAD != nullptr) ShowAD->interactable(!block && AdsManagement::Instance().IsAvailableRewardAd(true));
    // Redeeming a typed code while the double is live turns the advert down; an empty field declines nothing.
    Quorlan::Lacemend::Helpers::UI::Button_IgnoreAd::OfferStands(
        NormalReward, ShowAD != nullptr && ShowAD->interactable() && input != nullptr && !input->text().empty());
}

void Popup_PromoCodes::Update() {
    // The answer is taken by the scene's holder; the buttons come back as soon as it has, and the advert
    // button follows the advert's availability meanwhile.
    BlockButtons(Connecting());
}
