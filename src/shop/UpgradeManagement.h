#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shop/ShopObject.h"

namespace Quorlan::Tapstride::Config {
class ConVarFloat;
}

namespace Quorlan::Tapstride::Shop {

/// The shop upgrades: the catalogue read from "Shop/objects", how many units of each the player owns, the
/// price of the next unit, the income the owned units yield, and the income per second of the whole
/// game, which it writes into "dollars_per_second". Counts live in memory and reach the `shop` table when
/// the save guard calls SaveShopElements.
///
/// One per game session: created on the first Instance() (catalogue, then the saved counts). Main thread only.
class UpgradeManagement {
public:
    /// The most units of one upgrade: far past where its price is infinite, and low enough that no price or
    /// income computation on a count can overflow. A loaded count above it is held to it.
    static constexpr std::int32_t MaxCount = 10000;

    /// Creates the manager on first use. Throws (and is not created; the next call tries again) when the
    /// catalogue is unusable or the `shop` table cannot be read.
    [[nodiscard]] static UpgradeManagement& Instance();
    /// Forgets the manager, so that the next Instance() loads catalogue and counts anew (tests, and a
    /// relaunch within one process).
    static void ResetInstance();

    UpgradeManagement(const UpgradeManagement&) = delete;
    UpgradeManagement& operator=(const UpgradeManagement&) = delete;
    ~UpgradeManagement();

    /// Every upgrade in catalogue order (a copy).
    [[nodiscard]] std::vector<ShopObject> GetElements() const;
    /// These three raise std::out_of_range for a code name the catalogue does not hold.
    [[nodiscard]] const ShopObject& GetElement(std::string_view upgradeName) const;
    [[nodiscard]] const std::string& GetFullname(std::string_view name) const;
    /// All owned units of the upgrade, tiers and research multiplier included.
    [[nodiscard]] float GetAllIncomeFromUpgrade(std::string_view element) const;

    /// These raise std::invalid_argument "Not found upgrade : <name>" for a code name the catalogue does
    /// not hold, and change nothing.
    [[nodiscard]] std::int32_t GetUpgradesCount(std::string_view upgrade_name) const;
    /// Cost for the first unit, then Cost × 1.11^(n + 1) with n units owned.
    [[nodiscard]] float GetCostForUpgrade(std::string_view upgrade_name) const;
    /// Income of one unit at the tier of the current count, without research.
    [[nodiscard]] float GetIncomeForUpgrade(std::string_view upgrade_name) const;
    /// Adds one unit; true when the new count is a threshold (25, 50, 100, 150, ...), after which the next
    /// unit earns at a higher tier. At MaxCount nothing is added (false).
    bool IncreamentUpgrade(std::string_view upgrade_name);
    /// How far the count is from the last threshold to the next one, in [0, 1).
    [[nodiscard]] float GetProgressToNextThreshold(std::string_view upgrade_name) const;

    /// Recomputes "dollars_per_second": after start-up, a purchase, a research level.
    void RecalculateProfits();
    /// "dollars_per_second" = 1 + the income of every upgrade, written once for the reset and once per
    /// upgrade (listeners see each step; the last carries the total).
    void CalculateProfits();

    /// Writes every count to the `shop` table; errors of the table propagate.
    void SaveShopElements();

private:
    UpgradeManagement();

    /// The catalogue, every count at 0.
    void LoadDefault();
    /// The saved counts of the `shop` table. A row for an upgrade the catalogue no longer holds, or with
    /// a count that is no number, is skipped with an error line; the other rows still load.
    void LoadFromDatabase();

    /// The catalogue index of a code name; raises "Not found upgrade : <name>".
    [[nodiscard]] std::size_t IndexOf(std::string_view upgradeName) const;
    /// The same, raising std::out_of_range.
    [[nodiscard]] std::size_t At(std::string_view upgradeName) const;

    /// The catalogue in its order, and the units owned of each, index for index.
    std::vector<ShopObject> ShopElementsObject;
    std::vector<std::int32_t> ShopElements;
    std::map<std::string, std::size_t, std::less<>> indexByCodeName;
    Config::ConVarFloat* perSecond = nullptr;
};

} // namespace Quorlan::Tapstride::Shop
