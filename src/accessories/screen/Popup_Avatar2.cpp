/*
 * Shows candidate items as tappable tiles and passes the chosen one to the caller's callback.
 * PreparePopup takes tiles from a pool, or makes new ones when it is empty. Clear and OnDisable
 * both send them back, so they are reused the next time the chooser opens.
 */
#include "accessories/screen/Popup_Avatar2.h"

#include <stdexcept>

#include "accessories/Accessory.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Accessories {

// Tiles are added to those in use, so earlier ones should have been returned first.
void Popup_Avatar2::PreparePopup(const std::vector<Accessory*>& accessories, Choice call, int data,
                                 std::function<void()> takeOff) {
    if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoToScreen(gameObject());
    if (Empty != nullptr) Empty->SetActive(accessories.empty());
    if (TakeOff != nullptr) {
        TakeOff->gameObject().SetActive(static_cast<bool>(takeOff));
        // Drops the previous caller's action, which was meant for another place.
        TakeOff->onClick.RemoveAllListeners();
        if (takeOff) TakeOff->onClick.AddListener(std::move(takeOff));
    }
    for (Accessory* item : accessories) {
        ChoiceTile choice;
        if (freeObjects.empty()) {
            if (!Template || !Destination) throw std::logic_error("the chooser has no choice template or parent");
            choice = ChoiceTile::From(Engine::Instantiate(*Template, Destination));
        } else {
            choice = freeObjects.back();
            freeObjects.pop_back();
        }
        choice.Parent->name(item->GetSkinName());
        choice.Parent->SetActive(true);
        // Pooled tiles come back in any order; moving each to the end keeps the items' order.
        choice.Parent->SetAsLastSibling();
        Engine::Log::Error(item->IsSelected() ? "True" : "False");
        choice.Selected->SetActive(item->IsSelected());
        choice.AccessoryImage->sprite(item->GetSprite());
        SetListener(choice, call, *item, data);
        usedObjects.push_back(choice);
    }
}

void Popup_Avatar2::SetListener(ChoiceTile& choice, const Choice& call, Accessory& accessory, int data) {
    choice.button->onClick.RemoveAllListeners();
    // The callback is copied, as the tile outlives this call.
    choice.button->onClick.AddListener([call, &accessory, data] { call(accessory, data); });
}

void Popup_Avatar2::Clear() {
    ReturnChoices();
    if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoBack();
}

// Covers closing without Clear. After Clear there is nothing left to return.
void Popup_Avatar2::OnDisable() {
    ReturnChoices();
}

// Listeners stay on, since one may be running now; SetListener replaces them on reuse.
void Popup_Avatar2::ReturnChoices() {
    while (!usedObjects.empty()) {
        ChoiceTile choice = usedObjects.back();
        usedObjects.pop_back();
        choice.Parent->SetActive(false);
        // Named for what it shows only while it shows it, so a path to a choice never finds an idle one.
        choice.Parent->name("Choice");
        freeObjects.push_back(choice);
    }
}

} // namespace Quorlan::Tapstride::Accessories
