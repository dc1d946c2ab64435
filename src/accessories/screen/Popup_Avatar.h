#pragma once

#include <array>
#include <string>
#include <vector>

#include "accessories/AccessoriesManagement.h"
#include "accessories/screen/AvatarTiles.h"
#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
}

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Accessories {

class Popup_Avatar2;

/// The avatar screen: sells the avatar items (clothes and accessories, each list two tiles to a line, with
/// price, currency and unlock level), dresses the avatar through the chooser (one clothes item, four
/// accessory slots) and shows the income multiplier the worn items give.
///
/// Built when the window first shows, so the items must be registered by then (the main sneaker's
/// PlayerController registers them). The tiles are refilled each time the screen shows and after each
/// purchase; the multiplier text follows every change of "accessories_bonus" from then on.
class Popup_Avatar final : public Engine::ComponentOf<Popup_Avatar> {
public:
    static constexpr std::size_t SlotCount = AccessoriesManagement::SlotsCount;

    // Editor fields, set by the scene builder; none is owned here.
    Engine::GameObject* DestinationClothes = nullptr;
    Engine::GameObject* DestinationAccessories = nullptr;
    /// The scrolled content holding both lists, and each list's area.
    Engine::GameObject* Scrollview = nullptr;
    Engine::GameObject* ScrollviewClothes = nullptr;
    Engine::GameObject* ScrollviewAccessories = nullptr;
    Engine::Text* BonusValue = nullptr;
    Engine::Button* ClothesButton = nullptr;
    Engine::Image* ClothesThumbnail = nullptr;
    Engine::Image* ClothesThumbnail2 = nullptr;
    std::array<AccessoryButton, SlotCount> buttons{};
    Popup_Avatar2* Avatar2 = nullptr;
    const Engine::GameObject* Template = nullptr;
    /// One line of tiles, the clothes list's heading, and the gaps around the accessories' heading.
    float LineHeight = 150;
    float ClothesHeading = 50;
    float SectionGaps = 35;

    void OnBonusValueChange(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);
    /// What the multiplier text says for this "accessories_bonus".
    [[nodiscard]] static std::string BonusText(float bonus);

    void OpenClothes();
    void SelectClothes(Accessory& accessory, int data);
    void ChangeAccessory(int slot);
    void SelectAccessory(Accessory& accessory, int slot);
    /// Empties the slot (its accessory comes off) and closes the chooser.
    void TakeOffAccessory(int slot);
    /// Takes the worn clothes item off and closes the chooser.
    void TakeOffClothes();
    /// Refills every tile and sizes the lists.
    void ReloadRows();

    [[nodiscard]] const std::vector<ItemTile>& Elements() const { return elements; }
    [[nodiscard]] Accessory* WornClothes() const { return cloth; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PrepareClothes();
    void PrepareAccessories();
    void SetupButtons();
    void CreateRows(const std::vector<Accessory*>& packs);
    void FillShopRow(ItemTile& element);
    ItemTile PrepareShopRow(Engine::GameObject& destination);
    void BuyItem(Accessory& item);
    void ShowInSlot(std::size_t slot, const Accessory* accessory);
    [[nodiscard]] float ListHeight(std::size_t tiles) const;

    bool built = false;
    std::vector<Accessory*> allPacks;
    std::vector<ItemTile> elements;
    Accessory* cloth = nullptr;
    Engine::Subscription bonusChanged;
};

} // namespace Quorlan::Tapstride::Accessories
