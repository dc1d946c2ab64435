/*
 * Lets the player pick a starting skin, once, after the daily reward has gone. OnEnable builds one
 * choice per name and waits for "dailyreward_taken"; AfterDailyReward then shows the popup,
 * OnClick moves the marker, and SelectShoe buys and selects the marked skin. Once "skin_chosen" is
 * saved, enabling this again just removes the popup and the component.
 */
#include "rewards/Popup_FirstShoe.h"

#include <variant>

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/OwnedSkins.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"
#include "ui/helpers/IWindowStack.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Popups {

void Popup_FirstShoe::OnEnable() {
    Config::Settings& settings = Config::Settings::Instance();
    if (settings.getBool("skin_chosen")) {
        Remove();
        return;
    }
    if (built) return;
    built = true;
    for (std::size_t i = 0; i < shoesName.size(); ++i) {
        // Looked up before the template check, so SelectShoe has its skins even where no choices
        // can be built.
        skins[i] = Skins::SkinManagement::Instance().GetSkin(shoesName[i]);
        if (choiceTemplate == nullptr || destination == nullptr) continue;
        Engine::GameObject& choice = Engine::Instantiate(*choiceTemplate, destination);
        choice.name("Choice" + std::to_string(i + 1));
        choice.SetActive(true);
        choiceObjects[i] = &choice;
        Engine::GameObject& button = Kit::TemplateParts::Child(choice, 0, "button");
        if (auto* press = button.GetComponent<Engine::Button>()) press->onClick.AddListener([this, i] { OnClick(i); });
        if (skins[i] != nullptr)
            Kit::TemplateParts::Widget<Engine::Image>(button, 1, "picture").sprite(skins[i]->GetSprite());
        // The first choice starts marked, in step with selected_id = 0 below.
        Marker(i, i == 0);
    }
    selected_id = 0;
    if (Select != nullptr) Select->onClick.AddListener([this] { SelectShoe(); });
    // The daily reward may have gone already (a scene built after it): then the choice opens at once.
    if (settings.getBool("dailyreward_taken")) {
        AfterDailyReward(true);
        return;
    }
    dailyRewardTaken = settings.getConVar("dailyreward_taken").OnValueChange.Subscribe(
        [this](Config::ConVar&, const Config::Value&, const Config::Value& now) { AfterDailyReward(now); });
}

void Popup_FirstShoe::AfterDailyReward(const Config::Value& newValue) {
    const bool* taken = std::get_if<bool>(&newValue);
    // A false or non-bool value keeps the subscription, and the wait goes on; the first true with
    // a popup to show ends it, so the popup opens once.
    if (taken == nullptr || !*taken || Popup == nullptr) return;
    dailyRewardTaken.Reset();
    if (Windows != nullptr) Windows->GoToScreen(*Popup);
    else Popup->SetActive(true);
}

void Popup_FirstShoe::Marker(std::size_t id, bool shown) {
    if (id >= choiceObjects.size() || choiceObjects[id] == nullptr) return;
    Engine::GameObject& button = Kit::TemplateParts::Child(*choiceObjects[id], 0, "button");
    Kit::TemplateParts::Child(button, 0, "marker").SetActive(shown);
}

void Popup_FirstShoe::OnClick(std::size_t id) {
    if (id >= choiceObjects.size()) return;
    // The old marker goes before selected_id is overwritten; clicking the marked choice again
    // leaves it marked.
    Marker(selected_id, false);
    selected_id = id;
    Marker(selected_id, true);
}

void Popup_FirstShoe::SelectShoe() {
    if (chosen) return;
    Skins::Skin* skin = skins[selected_id];
    if (skin == nullptr) {
        // chosen is still false here, so after a missing skin the player can mark another and
        // press again.
        Engine::Log::Error("First shoe: no skin named " + shoesName[selected_id]);
        return;
    }
    chosen = true;
    // Bought only when not owned yet, and before it is selected.
    if (!skin->IsOwned()) skin->BuySkin();
    skin->SelectSkin();
    Config::Settings::Instance().setValue("skin_chosen", true);
    Rewards::OwnedSkins::Count();
    if (Windows != nullptr && Popup != nullptr && Windows->IsOpen(*Popup) && Popup->activeSelf()) Windows->GoBack();
    Remove();
}

void Popup_FirstShoe::Remove() {
    dailyRewardTaken.Reset();
    if (Popup != nullptr) Engine::Destroy(Popup);
    Engine::Destroy(*this);
}

void Popup_FirstShoe::OnDestroy() {
    // The subscription's handler holds this component's address and must not outlive it.
    dailyRewardTaken.Reset();
}

} // namespace Quorlan::Tapstride::Popups
