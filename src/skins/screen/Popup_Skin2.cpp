/*
 * Shows one pack's skins as tiles and handles buying and wearing them. PreparePopup takes tiles
 * from freeRows, or copies the template when none is idle, and appends them to usedRows; OnDisable
 * moves them back, which has to happen before another pack is shown. A tap finds its tile through
 * TileOf and runs BuySkin or SelectSkin; a completed purchase also ends in SelectSkin, which
 * redraws the tiles in use from the state of their skins. Balance changes arrive through the
 * subscription made in Awake and only recolour prices.
 */
#include "skins/screen/Popup_Skin2.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"

namespace Quorlan::Tapstride::Skins {

namespace {

/// The one skins screen of the loaded main scene (see Instance()).
Popup_Skin2* liveScreen = nullptr;

Player::PlayerAccount& Account() {
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (!account) throw std::logic_error("the skins screen needs the main scene's player account");
    return *account;
}

} // namespace

Popup_Skin2* Popup_Skin2::Instance() {
    return liveScreen;
}

void Popup_Skin2::Awake() {
    // Waking the same screen again passes this check; a second screen throws before it subscribes
    // or replaces the live one.
    if (liveScreen != nullptr && liveScreen != this) throw std::logic_error("a skins screen is already registered");
    accountChanged = Account().OnAccountChanged.Subscribe(
        [this](Player::VariableType type, float delta, float count) { OnAccountChanged(type, delta, count); });
    liveScreen = this;
}

void Popup_Skin2::OnDestroy() {
    // The subscribed handler captures `this`, so it has to be dropped before the screen goes away.
    accountChanged.Reset();
    // A second load of the main scene builds its own screen, which must find the place free.
    if (liveScreen == this) liveScreen = nullptr;
}

void Popup_Skin2::PreparePopup(const std::vector<Skin*>& skins) {
    for (Skin* skin : skins) {
        if (skin == nullptr || (skin->IsLimited() && !skin->IsOwned())) continue;
        SkinTile element;
        if (freeRows.empty()) {
            element = PrepareRow();
            NormalizeRow(element);
        } else {
            // An idle tile was normalised when OnDisable put it back, so only a fresh copy needs
            // NormalizeRow.
            element = freeRows.back();
            freeRows.pop_back();
        }
        FillRow(element, *skin);
        usedRows.push_back(element);
    }
    if (Viewport != nullptr) {
        Engine::RectTransform& rect = Viewport->rectTransform();
        rect.sizeDelta({rect.sizeDelta().x, GridHeight(usedRows.size())});
    }
    Player::PlayerAccount& account = Account();
    OnAccountChanged(Player::VariableType::Boxes, 0, account.Boxes());
    OnAccountChanged(Player::VariableType::Gold, 0, account.Gold());
}

float Popup_Skin2::GridHeight(std::size_t tiles) const {
    // Adding 1 before the integer division rounds an odd count up. 5 tiles make 3 lines, and with
    // the default sizes 3 * 230 + 2 * 16 = 722. No tiles give 0, where the formula would yield a
    // negative gap.
    const auto lines = static_cast<float>((tiles + 1) / 2);
    if (lines == 0) return 0;
    return lines * LineHeight + (lines - 1) * LineSpacing;
}

SkinTile Popup_Skin2::PrepareRow() {
    if (!Template || !Destination) throw std::logic_error("the skins screen has no tile template or parent");
    return SkinTile::From(Engine::Instantiate(*Template, Destination));
}

void Popup_Skin2::NormalizeRow(SkinTile& element) {
    element.Parent->SetActive(false);
    // Named for its skin only while it shows one, so a path to a skin never finds an idle tile.
    element.Parent->name("SkinTile");
    // FillRow adds a handler each time it runs; without this a reused tile would also act for the
    // skin it showed before. Shown is left untouched, which SelectSkin and OnDisable allow for.
    element.BuyButton->onClick.RemoveAllListeners();
    element.Price->SetActive(true);
    element.Owned->SetActive(false);
    element.Hidden->SetActive(true);
    element.Selected->SetActive(false);
    element.CountBoxes->color(colorDisabled);
    element.CountGold->color(colorDisabled);
}

void Popup_Skin2::FillRow(SkinTile& element, Skin& skin) {
    element.Parent->SetActive(true);
    // Moving each tile to the end as it is filled makes the sibling order follow the fill order,
    // whichever tiles the pool hands out.
    element.Parent->SetAsLastSibling();
    element.Parent->name(SkinManagement::CreateSkinName(skin.GetPackName(), skin.GetSkinName()));
    element.Thumbnail->sprite(skin.GetSprite());
    // Set before the Recolour calls below, which read the costs through Shown.
    element.Shown = &skin;
    element.Selected->SetActive(skin.IsSelected());
    if (skin.IsOwned()) {
        element.Owned->SetActive(true);
        element.Hidden->SetActive(false);
        element.Price->SetActive(false);
        element.BuyButton->onClick.AddListener([this, &skin] {
            if (SkinTile* tile = TileOf(skin)) SelectSkin(*tile, skin);
        });
        return;
    }
    Player::PlayerAccount& account = Account();
    Recolour(element, Player::VariableType::Boxes, account.Boxes());
    Recolour(element, Player::VariableType::Gold, account.Gold());
    element.CountBoxes->text(std::to_string(skin.GetBoxesCost()));
    element.CountGold->text(std::to_string(skin.GetGoldCost()));
    element.BuyButton->onClick.AddListener([this, &skin] {
        if (SkinTile* tile = TileOf(skin)) BuySkin(*tile, skin);
    });
}

void Popup_Skin2::Recolour(SkinTile& element, Player::VariableType type, float count) const {
    if (type == Player::VariableType::Gold)
        element.CountGold->color(count >= static_cast<float>(element.Shown->GetGoldCost()) ? colorEnabled
                                                                                           : colorDisabled);
    else if (type == Player::VariableType::Boxes)
        element.CountBoxes->color(count >= static_cast<float>(element.Shown->GetBoxesCost()) ? colorEnabled
                                                                                             : colorDisabled);
}

int Popup_Skin2::ExperienceFor(int goldCost) {
    // A gold cost of 13 gives 2.6, rounded to 3; a cost of 2 gives 0.4, rounded to 0 and lifted to
    // 1, as is a cost of 0.
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(goldCost) * 0.2)));
}

void Popup_Skin2::BuySkin(SkinTile& element, Skin& skin) {
    Player::PlayerAccount& account = Account();
    // Both prices are read once, so the checks, the charges and the experience all work from the
    // same numbers.
    const int boxes = skin.GetBoxesCost();
    const int gold = skin.GetGoldCost();
    // Short of either currency, the tap buys nothing: the grey price already says which one.
    if (account.Boxes() < static_cast<float>(boxes)) return;
    if (account.Gold() < static_cast<float>(gold)) return;
    // Reached only after both balances passed, so a shortage of gold can't leave the boxes already
    // spent.
    account.SubstractBoxes(static_cast<float>(boxes), Player::ItemType::Shoes, skin.GetSkinName());
    account.SubstractGold(static_cast<float>(gold), Player::ItemType::Shoes, skin.GetSkinName());
    account.AddExperiencePoints(ExperienceFor(gold));
    // Ownership has to change before the redraw, since FillRow picks between the price and the
    // owned look by IsOwned.
    skin.BuySkin();
    skin.SelectSkin();
    SelectSkin(element, skin);
}

void Popup_Skin2::SelectSkin(SkinTile&, Skin& skin) {
    skin.SelectSkin();
    // The tile that was selected before must lose its marker too, so all are redrawn. This also
    // swaps the click handler of a skin just bought from buying to selecting.
    for (SkinTile& tile : usedRows) {
        Skin* shown = tile.Shown;
        NormalizeRow(tile);
        FillRow(tile, *shown);
    }
}

void Popup_Skin2::OnAccountChanged(Player::VariableType type, float, float count) {
    // A closed screen skips the update; FillRow reads the current balances when tiles are next
    // filled.
    if (!gameObject().activeInHierarchy()) return;
    for (SkinTile& tile : usedRows)
        if (tile.Shown != nullptr && !tile.Shown->IsOwned()) Recolour(tile, type, count);
}

void Popup_Skin2::OnDisable() {
    // Emptying from the back reverses the order: tiles A, B, C go into the pool as C, B, A, so the
    // next PreparePopup, which also takes from the back, starts with A again.
    while (!usedRows.empty()) {
        SkinTile tile = usedRows.back();
        usedRows.pop_back();
        NormalizeRow(tile);
        freeRows.push_back(tile);
    }
}

SkinTile* Popup_Skin2::TileOf(const Skin& skin) {
    // The result points into usedRows and holds only until that vector changes.
    auto found =
        std::find_if(usedRows.begin(), usedRows.end(), [&skin](const SkinTile& tile) { return tile.Shown == &skin; });
    return found == usedRows.end() ? nullptr : &*found;
}

} // namespace Quorlan::Tapstride::Skins
