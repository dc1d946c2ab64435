/*
 * Turns taps on the shop's rows into purchases and keeps each row in step with them. Awake builds
 * one row per catalogue entry and stores it in `elements`, which the refresh methods and the
 * buttons' affordability check walk. A tap runs BuyUpgrade, which repeats BuyUpgradeInside: price
 * check, payment, experience, count, threshold box, income, row redraw. Account events set the
 * buttons, and research updates redraw the rows. At most one box picture is in flight, held in
 * `box`, and it has no say in the reward.
 */
#include "shop/screen/Popup_Shop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/TextMechanic.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"
#include "ui/helpers/GUIHelper.h"

namespace Quorlan::Tapstride::Shop {

namespace {

constexpr std::string_view BoxItemId = "Fillbar";
// From zero to 25 units a player earns 5 for the first unit and 2 for the 25th, 7 in all.
constexpr std::int32_t FirstUnitExperience = 5;
constexpr std::int32_t ThresholdExperience = 2;

Player::PlayerAccount& Account() {
    return Player::PlayerAccount::Loaded("the shop");
}

// An upgrade with no units shows a blank count rather than "0".
std::string CountText(std::int32_t count) {
    return count == 0 ? std::string() : std::to_string(count);
}

// Shared by the purchase and the buttons, so both follow one rule. isfinite rejects NaN and
// infinity; a price equal to the cash passes.
bool Affordable(float price, double cash) {
    return std::isfinite(price) && price >= 0 && price <= cash;
}

std::string PriceText(float price) {
    return "$" + Config::TextMechanic::FormatText(price, 1);
}

std::string IncomeText(std::string_view codeName) {
    std::string amount =
        Config::TextMechanic::FormatText(UpgradeManagement::Instance().GetAllIncomeFromUpgrade(codeName), 3);
    std::erase(amount, ' ');
    return "$" + amount + "/sec";
}

/// `from` moved towards `to` by at most `step`, landing exactly on it when closer.
Engine::Vector2 MoveTowards(Engine::Vector2 from, Engine::Vector2 to, float step) {
    // With a delta of (30, 40) the distance is 50; a step of 10 scales the delta by 0.2 and moves
    // by (6, 8). The zero test keeps the division from ever seeing a distance of 0.
    const Engine::Vector2 delta = to - from;
    const float distance = delta.magnitude();
    if (distance <= step || distance == 0) return to;
    return from + delta * (step / distance);
}

} // namespace

void Popup_Shop::Awake() {
    ShowMultiplier();
    if (Multiplier) Multiplier->onClick.AddListener([this] { MultiplierChoose(); });

    accountChanged = Account().OnAccountChanged.Subscribe(
        [this](Player::VariableType type, double change, double total) { OnAccountChanged(type, change, total); });

    for (const ShopObject& upgrade : UpgradeManagement::Instance().GetElements())
        BuildRow(upgrade);

    // Sets the buttons from the present cash without waiting for an account event. It has to
    // follow the loop above, because it walks `elements`.
    OnAccountChanged(Player::VariableType::Cash, 0, Account().Cash());
    updateCompleted = Tokens::TokensManagement::Instance().OnUpdateCompleted.Subscribe([this] { OnUpdateCompleted(); });
}

void Popup_Shop::BuildRow(const ShopObject& upgrade) {
    if (!RowTemplate || !Destination) throw std::logic_error("the shop has no row template or row parent");
    Engine::GameObject& row = Engine::Instantiate(*RowTemplate, Destination);
    row.name(upgrade.CodeName);
    ShopElement element = ShopElement::From(row);
    FillRow(upgrade, element);
    // The code name is captured by value: `upgrade` refers into the temporary list Awake loops
    // over, which is gone by the time anyone taps.
    element.BuyButton->onClick.AddListener([this, codeName = upgrade.CodeName] { BuyUpgrade(codeName); });
    elements.emplace(upgrade.CodeName, element);
}

// The thumbnail and name are set here only; RefreshElement later rewrites the rest. The pips are
// left to RefreshElement, which OnEnable reaches through RefreshAll.
void Popup_Shop::FillRow(const ShopObject& upgrade, ShopElement& element) {
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    element.Fillbar->fillAmount(upgrades.GetProgressToNextThreshold(upgrade.CodeName));
    if (upgrade.Sprite)
        element.Thumbnail->sprite(upgrade.Sprite);
    else
        Engine::Log::Error("null sprite");
    element.UpgradePrice->text(PriceText(upgrades.GetCostForUpgrade(upgrade.CodeName)));
    element.Count->text(CountText(upgrades.GetUpgradesCount(upgrade.CodeName)));
    element.Name_Text->text(upgrade.Name);
    element.Description->text(IncomeText(upgrade.CodeName));
}

void Popup_Shop::OnEnable() {
    RefreshAll();
}

void Popup_Shop::OnDisable() {
    SettleBox();
}

// Both callbacks capture `this`, so they must not outlive the screen.
void Popup_Shop::OnDestroy() {
    accountChanged.Reset();
    updateCompleted.Reset();
}

void Popup_Shop::MultiplierChoose() {
    switch (actualMultiplier) {
    case 1: actualMultiplier = 10; break;
    case 10: actualMultiplier = 50; break;
    case 50: actualMultiplier = 0; break;
    case 0: actualMultiplier = 1; break;
    default: break;
    }
    ShowMultiplier();
}

void Popup_Shop::ShowMultiplier() {
    if (MultiplierText) MultiplierText->text(actualMultiplier == 0 ? "MAX" : std::to_string(actualMultiplier) + "x");
}

// With a Cost of 100, cash of 250 and a batch of 10, the first unit takes 100 and the second
// 123.21 (100 × 1.11²). The 26.79 left does not cover the third at about 136.76, so two units are
// bought. MAX ends the same way, when the price outgrows the cash.
void Popup_Shop::BuyUpgrade(std::string_view codeName) {
    if (actualMultiplier == 0) {
        while (BuyUpgradeInside(codeName)) {
        }
        RefreshButtons();
        return;
    }
    for (std::int32_t i = 0; i < actualMultiplier; ++i)
        if (!BuyUpgradeInside(codeName)) break;
    RefreshButtons();
}

bool Popup_Shop::BuyUpgradeInside(std::string_view codeName) {
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    Player::PlayerAccount& account = Account();
    // Looked up before anything is paid, so an unknown code name throws with the cash untouched.
    const float price = upgrades.GetCostForUpgrade(codeName);
    // A price that is no number, past the float range, or one the cash does not cover, buys nothing: the
    // balance never goes below 0 and never pays an infinite price.
    if (!Affordable(price, account.Cash())) return false;
    // Must be read before IncreamentUpgrade, after which the count is no longer 0.
    const bool firstUnit = upgrades.GetUpgradesCount(codeName) == 0;
    account.Cash(account.Cash() - price);
    if (firstUnit) account.AddExperiencePoints(FirstUnitExperience);
    if (upgrades.IncreamentUpgrade(codeName)) {
        account.AddExperiencePoints(ThresholdExperience);
        PayThresholdBox(codeName);
    }
    // Read again because the count has risen; `price` is what was just paid, while the row shows
    // the next unit.
    const float newPrice = upgrades.GetCostForUpgrade(codeName);
    upgrades.RecalculateProfits();
    RefreshElement(codeName, newPrice);
    return true;
}

void Popup_Shop::PayThresholdBox(std::string_view codeName) {
    // Credited before the flight: the flight is only a picture, and a window closed (or a game ended) while
    // the box is in the air saves before any screen hears of it.
    CreditBox();
    Engine::GameObject* layer = BoxLayer();
    // One box flies at a time; a screen that cannot show the flight has nothing more to do.
    if (box || !Effect || !layer || !isActiveAndEnabled()) return;
    const auto row = elements.find(codeName);
    const Engine::Vector2 start = row != elements.end() ? row->second.Box->rectTransform().position() : BoxDestination;
    Engine::GameObject& flying = Engine::Instantiate(*Effect, layer);
    flying.rectTransform().position(start);
    // Set before the routine starts, since BoxAnim takes its object from `box`. If the routine
    // cannot start, SettleBox clears it again; a box left there would block every later flight.
    box = &flying;
    boxRoutine = StartCoroutine(BoxAnim(this));
    if (!boxRoutine.valid()) SettleBox();
}

// Turns the missing canvas into null, so a purchase already paid for still finishes its income and
// row updates.
Engine::GameObject* Popup_Shop::BoxLayer() {
    try {
        return &GUIHelper::canvas();
    } catch (const std::runtime_error& error) {
        Engine::Log::Error(error.what());
        return nullptr;
    }
}

// Fetches the box anew each frame, so the loop ends if the object goes away with its canvas. At
// 800 units per second a 1/60 s frame covers about 13.3 units, so a flight of 600 takes about 45
// frames.
Engine::Routine Popup_Shop::BoxAnim(Popup_Shop* shop) {
    while (Engine::GameObject* flying = shop->box.get()) {
        Engine::RectTransform& rect = flying->rectTransform();
        if (Engine::Vector2::Distance(rect.anchoredPosition(), shop->BoxDestination) <= 1) break;
        rect.anchoredPosition(
            MoveTowards(rect.anchoredPosition(), shop->BoxDestination, BoxSpeed * Engine::Time::deltaTime()));
        co_await Engine::WaitForEndOfFrame{};
    }
    Engine::Destroy(shop->box.get());
    shop->box.reset();
}

void Popup_Shop::SettleBox() {
    if (!box) return;
    // Stopped before the object is destroyed, so the routine does not resume on a box that has
    // been taken away.
    StopCoroutine(boxRoutine);
    Engine::Destroy(box.get());
    box.reset();
}

void Popup_Shop::CreditBox() {
    Account().AddBoxes(1, Player::ItemType::Upgrades, BoxItemId);
}

// A code name without a row is ignored. The price comes from the caller, while the other values
// are read from the managers here.
void Popup_Shop::RefreshElement(std::string_view codeName, float price) {
    const auto found = elements.find(codeName);
    if (found == elements.end()) return;
    ShopElement& element = found->second;
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    element.Count->text(CountText(upgrades.GetUpgradesCount(codeName)));
    element.UpgradePrice->text(PriceText(price));
    element.Fillbar->fillAmount(upgrades.GetProgressToNextThreshold(codeName));
    element.Description->text(IncomeText(codeName));
    RefreshPips(codeName, element);
}

void Popup_Shop::RefreshPips(std::string_view codeName, ShopElement& element) {
    const std::int32_t level = Tokens::TokensManagement::Instance().GetTokenLvl(codeName);
    // Level 3 lights pips 0 to 2 and switches the rest off; a level above PipCount lights them
    // all.
    for (std::int32_t i = 0; i < ShopElement::PipCount; ++i)
        element.Tokens[static_cast<std::size_t>(i)]->SetActive(i < level);
}

void Popup_Shop::RefreshAll() {
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    for (const auto& [codeName, element] : elements)
        RefreshElement(codeName, upgrades.GetCostForUpgrade(codeName));
}

// Judges by the total handed in, not by asking the account again. Changes of other kinds leave the
// buttons alone.
void Popup_Shop::OnAccountChanged(Player::VariableType type, double, double total) {
    if (type != Player::VariableType::Cash) return;
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    for (const auto& [codeName, element] : elements)
        element.BuyButton->interactable(Affordable(upgrades.GetCostForUpgrade(codeName), total));
}

void Popup_Shop::RefreshButtons() {
    OnAccountChanged(Player::VariableType::Cash, 0, Account().Cash());
}

void Popup_Shop::OnUpdateCompleted() {
    RefreshAll();
}

} // namespace Quorlan::Tapstride::Shop
