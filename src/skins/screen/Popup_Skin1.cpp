/*
 * Draws the list of skin packs and hands a tapped one to the skins screen. Awake first wakes
 * Popup2, then makes one tile per registered pack; a pack with skins also gets a click handler
 * leading to OpenPopup. The tiles are not rebuilt afterwards: OnEnable refreshes only the worn
 * picture, from the skin PlayerController has selected.
 */
#include "skins/screen/Popup_Skin1.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skins/PlayerController.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"
#include "skins/SkinPack.h"
#include "skins/screen/Popup_Skin2.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Skins {

namespace {

/// "street" reads "Street" on its tile.
std::string PackTitle(std::string name) {
    // Changes the first character only, and only within a to z, so a name starting with a digit or
    // a capital comes back as it was.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

} // namespace

void Popup_Skin1::Awake() {
    if (Popup2 != nullptr) {
        Popup2->SetActive(true);
        Popup2->SetActive(false);
    }
    for (SkinPack* pack : SkinManagement::Instance().GetSkinPacks()) {
        PackTile element = PrepareShopRow();
        element.Pack = pack;
        FillShopRow(element);
        tiles.push_back(element);
    }
}

void Popup_Skin1::OnEnable() {
    ShowWorn();
}

PackTile Popup_Skin1::PrepareShopRow() {
    if (!Template || !Destination) throw std::logic_error("the pack list has no tile template or parent");
    return PackTile::From(Engine::Instantiate(*Template, Destination));
}

void Popup_Skin1::FillShopRow(PackTile& element) {
    // front() below needs at least one skin. An empty pack keeps its entry in `tiles`, but hidden
    // and without a click handler.
    if (element.Pack->Skins().empty()) {
        Engine::Log::Error("skin pack " + element.Pack->Name() + " holds no skin");
        element.Parent->SetActive(false);
        return;
    }
    element.Parent->name(element.Pack->Name());
    element.Name->text(PackTitle(element.Pack->Name()));
    element.Thumbnail->sprite(element.Pack->Skins().front()->GetSprite());
    element.Hidden->SetActive(false);
    element.Texts->SetActive(false);
    // The handler holds its own copy of the tile's pointers, because `element` refers to a local
    // of Awake that is gone by the time of a tap.
    element.BuyButton->onClick.AddListener([this, element] { OpenPopup(element); });
}

void Popup_Skin1::OpenPopup(const PackTile& element) {
    Helpers::UI::UIManager* navigation = Helpers::UI::UIManager::Instance();
    Popup_Skin2* skins = Popup_Skin2::Instance();
    if (navigation == nullptr || skins == nullptr || Popup2 == nullptr) {
        Engine::Log::Error("the skins screen cannot open: no navigation or no skins screen");
        return;
    }
    // Opened before it is filled: PreparePopup ends in OnAccountChanged, which does nothing while
    // the skins window is inactive.
    navigation->GoToScreen(*Popup2);
    skins->PreparePopup(element.Pack->Skins());
}

void Popup_Skin1::ShowWorn() {
    if (Worn == nullptr) return;
    const Player::PlayerController* controller = Player::PlayerController::Instance();
    const Skin* skin = controller != nullptr ? controller->GetSelectedSkin() : nullptr;
    Worn->enabled(skin != nullptr);
    if (skin != nullptr) Worn->sprite(skin->GetSprite());
}

} // namespace Quorlan::Tapstride::Skins
