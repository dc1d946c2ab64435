/*
 * Runs the avatar screen: it sells items, dresses the avatar and shows the income multiplier.
 * Awake takes the item list once and builds one tile per item; after that the same tiles are
 * refilled, never rebuilt. Tapping a clothes or slot button opens the chooser with the items that
 * fit and a callback, and the callback changes what is worn, updates the pictures and closes the
 * chooser. What is owned or worn is asked of the items themselves, while the screen keeps only a
 * pointer to the worn clothes. Purchases are paid from the player account and followed by a refill
 * of all tiles.
 */
#include "accessories/screen/Popup_Avatar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "accessories/Accessory.h"
#include "accessories/screen/Popup_Avatar2.h"
#include "config/ConVar.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Accessories {

namespace {

// Turns a missing account into an error instead of a null pointer. FillShopRow asks for it only
// after dealing with owned items, so a list of owned items alone never needs one.
Player::PlayerAccount& Account() {
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (!account) throw std::logic_error("the avatar screen needs the main scene's player account");
    return *account;
}

// Read afresh on each call, so a level gained since the last refill counts at once.
std::int32_t PlayerLevel() {
    return Config::Settings::Instance().getInt("player_lvl");
}

// Changes the height and keeps the width. An area that was not wired is skipped.
void SetHeight(Engine::GameObject* object, float height) {
    if (object == nullptr) return;
    Engine::RectTransform& rect = object->rectTransform();
    rect.sizeDelta({rect.sizeDelta().x, height});
}

// No item hides the picture and leaves its old sprite in place. A null image is accepted because
// some views are optional, such as ClothesThumbnail2, which the window builder leaves unset.
void ShowPicture(Engine::Image* image, const Accessory* item) {
    if (image == nullptr) return;
    image->gameObject().SetActive(item != nullptr);
    if (item != nullptr) image->sprite(item->GetSprite());
}

} // namespace

// Runs once, so the listeners below are added without clearing earlier ones. Items registered
// after this point get no tile.
void Popup_Avatar::Awake() {
    allPacks = AccessoriesManagement::Instance().GetAccessories();
    Config::ConVar& bonus = Config::Settings::Instance().getConVar("accessories_bonus");
    bonusChanged = bonus.OnValueChange.Subscribe(
        [this](Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue) {
            OnBonusValueChange(conVar, oldValue, newValue);
        });
    // Called by hand with the current value, so the text is right before the first change arrives.
    OnBonusValueChange(bonus, bonus.getValue(), bonus.getValue());
    PrepareClothes();
    PrepareAccessories();
    if (ClothesButton) ClothesButton->onClick.AddListener([this] { OpenClothes(); });
    CreateRows(allPacks);
    SetupButtons();
    // Set only after the tiles exist; if building them throws, OnEnable keeps doing nothing.
    built = true;
    // CreateRows has filled the tiles already, but the list heights are set only here.
    ReloadRows();
}

void Popup_Avatar::OnEnable() {
    // Gold, boxes and level may have changed while the screen was hidden.
    if (built) ReloadRows();
}

void Popup_Avatar::OnDestroy() {
    // The subscribed callback holds this component's address, so it must not be called once the
    // component is gone.
    bonusChanged.Reset();
}

// Rounds to the nearest whole step, and anything below 1 reads as 0%. With a step of 0.05, a bonus
// of 1.15 gives 3 steps, then 3 x 0.05 x 100 = 15, shown as "Income Multiplier: 15%".
std::string Popup_Avatar::BonusText(float bonus) {
    // Every worn item adds the same step, so the percentage is a whole number of steps: counting them keeps
    // the float's noise (1.15 - 1 = 0.1499...) and a negative zero out of the text.
    const long steps = std::max(0L, std::lround((bonus - 1.0f) / Accessory::BonusPerItem));
    const long percent = std::lround(static_cast<float>(steps) * Accessory::BonusPerItem * 100.0f);
    return "Income Multiplier: " + std::to_string(percent) + "%";
}

void Popup_Avatar::OnBonusValueChange(Config::ConVar&, const Config::Value&, const Config::Value& newValue) {
    // A value that is not a float gives null here, and the text stays as it was.
    const float* bonus = std::get_if<float>(&newValue);
    if (BonusValue != nullptr && bonus != nullptr) BonusValue->text(BonusText(*bonus));
}

// Finds the worn clothes from the items' own state and stops at the first. SelectClothes and
// TakeOffClothes keep the pointer current afterwards.
void Popup_Avatar::PrepareClothes() {
    cloth = nullptr;
    for (Accessory* item : allPacks)
        if (item->GetAccessoryType() == AccessoryType::CLOTHES && item->IsSelected()) {
            cloth = item;
            break;
        }
    ShowPicture(ClothesThumbnail, cloth);
    ShowPicture(ClothesThumbnail2, cloth);
}

void Popup_Avatar::PrepareAccessories() {
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        ShowInSlot(slot, nullptr);
    std::size_t next = 0;
    for (Accessory* item : allPacks)
        if (item->GetAccessoryType() == AccessoryType::ACCESSORY && item->IsSelected() && next < SlotCount)
            ShowInSlot(next++, item);
}

// The slot indexes the array directly, so it has to lie between 0 and SlotCount - 1.
void Popup_Avatar::ShowInSlot(std::size_t slot, const Accessory* accessory) {
    ShowPicture(buttons[slot].Thumbnail, accessory);
    ShowPicture(buttons[slot].AvatarThumbnail, accessory);
    ShowPicture(buttons[slot].SelectedWindowThumbnail, accessory);
}

void Popup_Avatar::SetupButtons() {
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        if (buttons[slot].click == nullptr) continue;
        // The slot is captured by value: the listener runs long after the loop variable has gone.
        buttons[slot].click->onClick.AddListener([this, slot] {
            Engine::Log::Error("Invoke ChangeAccessory slot : " + std::to_string(slot));
            ChangeAccessory(static_cast<int>(slot));
        });
    }
}

void Popup_Avatar::OpenClothes() {
    std::vector<Accessory*> candidates;
    for (Accessory* item : allPacks)
        if (item->GetAccessoryType() == AccessoryType::CLOTHES && item->IsOwned()) candidates.push_back(item);
    if (Avatar2 == nullptr) return;
    std::function<void()> takeOff;
    // Left empty when nothing is worn, which makes the chooser hide its Take off button.
    if (cloth != nullptr) takeOff = [this] { TakeOffClothes(); };
    Avatar2->PreparePopup(
        candidates, [this](Accessory& item, int data) { SelectClothes(item, data); }, -1, std::move(takeOff));
}

// Tapping the item already worn changes nothing and leaves the chooser open. Otherwise the old
// item comes off before the new one goes on, so two are not worn together. The number is ignored,
// as clothes have no slot; OpenClothes passes -1.
void Popup_Avatar::SelectClothes(Accessory& accessory, int) {
    if (accessory.IsSelected()) return;
    if (cloth != nullptr) cloth->DeselectAccesory();
    if (Avatar2 != nullptr) Avatar2->Clear();
    accessory.SelectAccessories();
    cloth = &accessory;
    ShowPicture(ClothesThumbnail, cloth);
    ShowPicture(ClothesThumbnail2, cloth);
}

// Offers owned accessories that are in this slot or not worn. One worn in another slot is left
// out, so it cannot be put in two slots at once.
void Popup_Avatar::ChangeAccessory(int slot) {
    std::vector<Accessory*> candidates;
    for (Accessory* item : allPacks)
        if (item->GetAccessoryType() == AccessoryType::ACCESSORY && item->IsOwned() &&
            (item->GetSlot() == slot || !item->IsSelected()))
            candidates.push_back(item);
    if (Avatar2 == nullptr) return;
    std::function<void()> takeOff;
    if (std::any_of(allPacks.begin(), allPacks.end(),
                    [slot](const Accessory* item) { return item->GetSlot() == slot; }))
        takeOff = [this, slot] { TakeOffAccessory(slot); };
    Avatar2->PreparePopup(
        candidates, [this](Accessory& item, int data) { SelectAccessory(item, data); }, slot, std::move(takeOff));
}

// Empties the slot before filling it. Choosing the accessory that is already there takes it off
// and puts it back on, so the slot ends as it began.
void Popup_Avatar::SelectAccessory(Accessory& accessory, int slot) {
    Engine::Log::Error("Slot from avatar2 : " + std::to_string(slot));
    AccessoriesManagement& manager = AccessoriesManagement::Instance();
    for (Accessory* item : allPacks)
        if (item->GetSlot() == slot) {
            manager.DeselectAccessory(*item);
            break;
        }
    manager.SelectSlot(slot, accessory);
    ShowInSlot(static_cast<std::size_t>(slot), &accessory);
    if (Avatar2 != nullptr) Avatar2->Clear();
}

void Popup_Avatar::TakeOffAccessory(int slot) {
    for (Accessory* item : allPacks)
        if (item->GetSlot() == slot) {
            AccessoriesManagement::Instance().DeselectAccessory(*item);
            break;
        }
    // Done even when no item was found in the slot, so the picture is cleared either way.
    ShowInSlot(static_cast<std::size_t>(slot), nullptr);
    if (Avatar2 != nullptr) Avatar2->Clear();
}

void Popup_Avatar::TakeOffClothes() {
    if (cloth != nullptr) cloth->DeselectAccesory();
    cloth = nullptr;
    ShowPicture(ClothesThumbnail, nullptr);
    ShowPicture(ClothesThumbnail2, nullptr);
    if (Avatar2 != nullptr) Avatar2->Clear();
}

// Goes through the items once per type, which puts clothes first in the stored tiles and each tile
// under its own list.
void Popup_Avatar::CreateRows(const std::vector<Accessory*>& packs) {
    for (AccessoryType type : {AccessoryType::CLOTHES, AccessoryType::ACCESSORY}) {
        Engine::GameObject* destination = type == AccessoryType::CLOTHES ? DestinationClothes : DestinationAccessories;
        if (destination == nullptr) throw std::logic_error("the avatar screen has no list for its tiles");
        for (Accessory* item : packs) {
            if (item->GetAccessoryType() != type) continue;
            ItemTile element = PrepareShopRow(*destination);
            element.accessory = item;
            element.Parent->name(item->GetSkinName());
            FillShopRow(element);
            elements.push_back(element);
        }
    }
}

ItemTile Popup_Avatar::PrepareShopRow(Engine::GameObject& destination) {
    if (!Template) throw std::logic_error("the avatar screen has no tile template");
    return ItemTile::From(Engine::Instantiate(*Template, &destination));
}

// Serves new and reused tiles alike, so whatever an earlier fill may have changed is set again on
// each path.
void Popup_Avatar::FillShopRow(ItemTile& element) {
    Accessory& item = *element.accessory;
    element.Thumbnail->sprite(item.GetSprite());
    element.Locked->SetActive(true);
    element.Selected->SetActive(item.IsSelected());
    // Without this each refill would add another listener, and one tap would try to buy several
    // times. Owned tiles are left with none, which is why BuyItem does not check for ownership.
    element.BuyButton->onClick.RemoveAllListeners();
    if (item.IsOwned()) {
        element.Count->text("Owned");
        element.Level->text("");
        element.GoldImage->SetActive(false);
        element.BoxesImage->SetActive(false);
        element.PadlockImage->gameObject().SetActive(false);
        element.Locked->SetActive(false);
        return;
    }
    Player::PlayerAccount& account = Account();
    const bool inBoxes = item.GetPaymentType() == PaymentType::BOXES;
    const float purse = inBoxes ? account.Boxes() : account.Gold();
    const bool unlocked = PlayerLevel() >= item.GetUnlockLevel();
    // The veil lifts only when both price and level are met. At a cost of 300 with 250 gold and
    // the level reached, the veil stays but the padlock is hidden.
    if (static_cast<float>(item.GetCost()) <= purse && unlocked) element.Locked->SetActive(false);
    element.BoxesImage->SetActive(inBoxes);
    element.GoldImage->SetActive(!inBoxes);
    // The padlock says why a tile cannot be bought yet: only while the level is not reached.
    element.PadlockImage->gameObject().SetActive(!unlocked);
    element.Count->text(std::to_string(item.GetCost()));
    element.Level->text("lvl " + std::to_string(item.GetUnlockLevel()));
    // Added to tiles under the veil too, as BuyItem checks level and purse again. It captures the
    // item and not the tile, so copying the tile into the vector does no harm.
    element.BuyButton->onClick.AddListener([this, &item] { BuyItem(item); });
}

void Popup_Avatar::BuyItem(Accessory& item) {
    if (PlayerLevel() < item.GetUnlockLevel()) return;
    Player::PlayerAccount& account = Account();
    const auto cost = static_cast<float>(item.GetCost());
    const std::string itemId = "Accessory : " + item.GetSkinName();
    // A purse that does not cover the price buys nothing: the item is only handed over once it is paid.
    if (item.GetPaymentType() == PaymentType::BOXES) {
        if (!(cost <= account.Boxes())) return;
        account.SubstractBoxes(cost, Player::ItemType::Shoes, itemId);
    } else {
        if (!(account.Gold() >= cost)) return;
        account.SubstractGold(cost, Player::ItemType::Shoes, itemId);
    }
    item.BuyAccessories();
    // Refills all tiles, since the smaller purse may put others out of reach.
    ReloadRows();
}

// Rounds up to whole lines of two: 5 tiles make (5 + 1) / 2 = 3 lines, 450 at a line height of
// 150, and no tiles make 0.
float Popup_Avatar::ListHeight(std::size_t tiles) const {
    return static_cast<float>((tiles + 1) / 2) * LineHeight;
}

void Popup_Avatar::ReloadRows() {
    std::size_t clothes = 0;
    for (ItemTile& element : elements) {
        FillShopRow(element);
        if (element.accessory->GetAccessoryType() == AccessoryType::CLOTHES) ++clothes;
    }
    // With 5 clothes and 4 accessories, a heading of 50 and section gaps of 44, the clothes take
    // 500, the accessories 300 and the whole content 844.
    const float clothesHeight = ListHeight(clothes) + ClothesHeading;
    const float accessoriesHeight = ListHeight(elements.size() - clothes);
    SetHeight(ScrollviewClothes, clothesHeight);
    SetHeight(ScrollviewAccessories, accessoriesHeight);
    SetHeight(Scrollview, clothesHeight + accessoriesHeight + SectionGaps);
}

} // namespace Quorlan::Tapstride::Accessories
