#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "player/VariableType.h"
#include "shop/ShopObject.h"
#include "shop/screen/ShopElement.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Shop {

/// The shop screen: one row per upgrade with thumbnail, name, income, price, count, progress to the next
/// threshold and research pips, a buy button per row and a batch selector (1, 10, 50, MAX). Reaching a
/// threshold pays experience and one reward box, credited at once and then shown flying to the header's box
/// counter; a box still in flight when the screen is hidden is simply taken away.
///
/// The rows are built when the component wakes (the window's first showing), so the player account of
/// the main scene and the upgrade and research managers must exist by then. Cash only ever leaves the
/// account through BuyUpgradeInside, one unit at a time and never more than the account holds.
/// Holds subscriptions, so it is placed by the scene builder, never copied from a template.
class Popup_Shop final : public Engine::ComponentOf<Popup_Shop> {
public:
    static constexpr float BoxSpeed = 800;

    Popup_Shop() = default;

    // Editor fields, set by the scene builder; none is owned here.
    /// Template of the flying box (a UI object with an image).
    const Engine::GameObject* Effect = nullptr;
    /// Template of one upgrade row (see ShopElement for its shape).
    const Engine::GameObject* RowTemplate = nullptr;
    /// Parent of the rows.
    Engine::GameObject* Destination = nullptr;
    /// The batch selector and its label.
    Engine::Button* Multiplier = nullptr;
    Engine::Text* MultiplierText = nullptr;
    /// Where the box lands, as an anchored position under the box's canvas.
    Engine::Vector2 BoxDestination{466, 897};

    /// Cycles the batch size 1 → 10 → 50 → MAX → 1 and relabels the selector.
    void MultiplierChoose();
    /// Buys up to the batch size of units of the upgrade, each priced and paid on its own, stopping at the
    /// first unit the cash does not cover.
    void BuyUpgrade(std::string_view codeName);
    /// Buys one unit if the cash covers its price; false (nothing changed) otherwise.
    bool BuyUpgradeInside(std::string_view codeName);
    /// Refreshes one row: count, the given price, fill, income and pips.
    void RefreshElement(std::string_view codeName, float price);
    void RefreshAll();
    /// Enables exactly the buy buttons whose next unit the new cash total covers.
    void OnAccountChanged(Player::VariableType type, double change, double total);
    void OnUpdateCompleted();

    /// 1, 10 or 50; 0 stands for MAX.
    [[nodiscard]] std::int32_t ActualMultiplier() const { return actualMultiplier; }
    /// The box in flight, or null.
    [[nodiscard]] Engine::GameObject* Box() const { return box.get(); }
    /// The rows by code name; empty until the component woke.
    [[nodiscard]] const std::map<std::string, ShopElement, std::less<>>& Elements() const { return elements; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildRow(const ShopObject& upgrade);
    void FillRow(const ShopObject& upgrade, ShopElement& element);
    void RefreshPips(std::string_view codeName, ShopElement& element);
    void ShowMultiplier();
    /// The cash total only announces itself before a purchase raises the price; after a batch the buttons
    /// are set again against the new prices.
    void RefreshButtons();
    /// Pays the box of a threshold at once, then starts its flight unless another box flies.
    void PayThresholdBox(std::string_view codeName);
    /// Removes a box still in flight.
    void SettleBox();
    /// Where boxes fly: the error canvas, over every window; null (logged) when the scene has none.
    [[nodiscard]] static Engine::GameObject* BoxLayer();
    /// Moves the box in flight to BoxDestination at BoxSpeed, then removes it.
    static Engine::Routine BoxAnim(Popup_Shop* shop);
    static void CreditBox();

    std::int32_t actualMultiplier = 1;
    /// Lives under the error canvas, which may go before this screen does.
    Engine::ObjectRef<Engine::GameObject> box;
    Engine::RoutineHandle boxRoutine;
    std::map<std::string, ShopElement, std::less<>> elements;
    Engine::Subscription accountChanged;
    Engine::Subscription updateCompleted;
};

} // namespace Quorlan::Tapstride::Shop
