/*
 * Keeps how many units of each upgrade the player owns and works out prices, income and progress
 * from those counts. The catalogue and the counts are parallel vectors that share an index, and a
 * map from code name to index leads into both. Construction loads the catalogue with zero counts
 * and then lays the saved counts over it. Buying a unit changes only the count in memory:
 * RecalculateProfits has to follow to update the income setting, and SaveShopElements to store the
 * counts.
 */
#include "shop/UpgradeManagement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/ConVarFloat.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "persistence/SQLConnection.h"
#include "shop/ShopObjectsPack.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Shop {

namespace {

/// Units 1-25 earn the base income, 26-50 twice it, and every further band of 50 doubles again.
constexpr std::int32_t FirstBand = 25;
constexpr std::int32_t LaterBand = 50;

/// The income of one unit at the tier of `count` units.
float UnitIncome(float income, std::int32_t count) {
    // Doubles the value for each band the count has entered. For 120 units, 95 remain after the
    // first band (x2), 70 after the second, and the loop runs twice (x4, x8), so the result is 8
    // times the base. A count of 0 gives the base income, and a full band still counts at its own
    // tier: 25 units give x1, 26 give x2.
    float value = income;
    std::int32_t rest = count - std::min(count, FirstBand);
    if (rest <= 0) return value;
    value = 2 * value;
    rest -= std::min(rest, FirstBand);
    if (rest <= 0) return value;
    do {
        rest -= std::min(rest, LaterBand);
        value = 2 * value;
    } while (rest > 0);
    return value;
}

/// The income of all `count` units, each band at its own tier.
float AllUnitsIncome(float income, std::int32_t count) {
    // With an income of 2 and 120 units: 25 * 2 = 50, plus 25 * 2 * 2 = 100, plus 50 * 2 * 4 =
    // 400, plus 20 * 2 * 8 = 320, which makes 870. A count of 0 gives 0. The bands have to stay
    // the same as in UnitIncome.
    float total = income * static_cast<float>(std::min(count, FirstBand));
    std::int32_t rest = count - std::min(count, FirstBand);
    if (rest > 0) {
        total = total + (income * static_cast<float>(std::min(rest, FirstBand))) * 2;
        rest -= std::min(rest, FirstBand);
    }
    float factor = 4;
    while (rest > 0) {
        total = total + factor * (income * static_cast<float>(std::min(rest, LaterBand)));
        factor = 2 * factor;
        rest -= std::min(rest, LaterBand);
    }
    return total;
}

} // namespace

UpgradeManagement& UpgradeManagement::Instance() {
    return Config::GameSession::Get().Ensure<UpgradeManagement>([] { return std::unique_ptr<UpgradeManagement>(new UpgradeManagement()); });
}

// The next Instance() call builds a new object from the catalogue and the database, so counts not
// yet saved are lost.
void UpgradeManagement::ResetInstance() {
    Config::GameSession::Get().Drop<UpgradeManagement>();
}

// The order matters, because LoadDefault sets every count to zero. The income setting is not
// touched here and keeps its value until RecalculateProfits runs.
UpgradeManagement::UpgradeManagement()
    : perSecond(&Config::Settings::Instance().getConVar<Config::ConVarFloat>("dollars_per_second")) {
    LoadDefault();
    LoadFromDatabase();
}

UpgradeManagement::~UpgradeManagement() = default;

void UpgradeManagement::LoadDefault() {
    ShopElementsObject = ShopObjectsPack::Load().objects;
    ShopElements.assign(ShopElementsObject.size(), 0);
    indexByCodeName.clear();
    for (std::size_t i = 0; i < ShopElementsObject.size(); ++i)
        indexByCodeName.emplace(ShopElementsObject[i].CodeName, i);
}

void UpgradeManagement::LoadFromDatabase() {
    // A damaged or outdated row costs that row only: the game starts with everything else it saved.
    auto skip = [](const std::string& problem) { Engine::Log::Error("Skipped a saved shop row: " + problem); };
    // The same handler takes the problems the database layer reports and those found in this loop.
    // Upgrades without a usable row keep the zero from LoadDefault.
    for (const auto& [name, count] : SQL::SQLConnection::Instance().GetShopElements(skip)) {
        auto found = indexByCodeName.find(name);
        if (found == indexByCodeName.end()) {
            skip("upgrade " + name + " is not in the catalogue");
        } else if (count < 0) {
            skip("shop count of " + name + " is negative: " + std::to_string(count));
        } else if (count > MaxCount) {
            // Far past where the price is infinite; held so that the price and income code cannot overflow.
            Engine::Log::Error("Saved shop count of " + name + " " + std::to_string(count) + " is out of range; using " +
                               std::to_string(MaxCount));
            ShopElements[found->second] = MaxCount;
        } else {
            ShopElements[found->second] = count;
        }
    }
}

std::size_t UpgradeManagement::IndexOf(std::string_view upgradeName) const {
    auto found = indexByCodeName.find(upgradeName);
    if (found == indexByCodeName.end()) throw std::invalid_argument("Not found upgrade : " + std::string(upgradeName));
    return found->second;
}

// Does the same lookup as IndexOf but throws std::out_of_range instead of std::invalid_argument,
// so the exception for an unknown name depends on which method was called.
std::size_t UpgradeManagement::At(std::string_view upgradeName) const {
    auto found = indexByCodeName.find(upgradeName);
    if (found == indexByCodeName.end())
        throw std::out_of_range("upgrade not in the catalogue: " + std::string(upgradeName));
    return found->second;
}

std::vector<ShopObject> UpgradeManagement::GetElements() const {
    return ShopElementsObject;
}

const ShopObject& UpgradeManagement::GetElement(std::string_view upgradeName) const {
    return ShopElementsObject[At(upgradeName)];
}

const std::string& UpgradeManagement::GetFullname(std::string_view name) const {
    return GetElement(name).Name;
}

std::int32_t UpgradeManagement::GetUpgradesCount(std::string_view upgrade_name) const {
    return ShopElements[IndexOf(upgrade_name)];
}

float UpgradeManagement::GetCostForUpgrade(std::string_view upgrade_name) const {
    const std::size_t index = IndexOf(upgrade_name);
    const std::int32_t count = ShopElements[index];
    const float cost = ShopElementsObject[index].Cost;
    // The first unit costs the plain catalogue price, which the formula would raise to 1.11 times.
    // At a cost of 100 the prices run 100, 123.21, 136.76.
    if (count == 0) return cost;
    // The exponent is one ahead of the count: the second unit already costs 1.11².
    return cost * std::pow(1.11f, static_cast<float>(count + 1));
}

// The income of a single unit at the highest tier reached, without the research multiplier that
// GetAllIncomeFromUpgrade applies.
float UpgradeManagement::GetIncomeForUpgrade(std::string_view upgrade_name) const {
    const std::size_t index = IndexOf(upgrade_name);
    return UnitIncome(ShopElementsObject[index].Income, ShopElements[index]);
}

float UpgradeManagement::GetAllIncomeFromUpgrade(std::string_view element) const {
    const std::size_t index = At(element);
    const auto multiplier = Tokens::TokensManagement::Instance().GetMultiplierForUpgrade(element);
    return AllUnitsIncome(ShopElementsObject[index].Income, ShopElements[index]) * static_cast<float>(multiplier);
}

// Adds one unit and returns true when that fills a band: at 25, 50, 100, 150 and so on. False does
// not mean that nothing was added, except at MaxCount, where the count stays as it is.
bool UpgradeManagement::IncreamentUpgrade(std::string_view upgrade_name) {
    std::int32_t& units = ShopElements[IndexOf(upgrade_name)];
    if (units >= MaxCount) return false;
    const std::int32_t count = ++units;
    return count == FirstBand || count == 2 * FirstBand || count % LaterBand == 0;
}

float UpgradeManagement::GetProgressToNextThreshold(std::string_view upgrade_name) const {
    const std::int32_t count = ShopElements[IndexOf(upgrade_name)];
    // Bands are 25 wide below 50 units and 50 wide from there on: 30 units give 5 / 25 = 0.2 and
    // 120 give 20 / 50 = 0.4. A filled band reads 0, so the result stays below 1.
    const float band = count < 2 * FirstBand ? static_cast<float>(FirstBand) : static_cast<float>(LaterBand);
    return std::fmod(static_cast<float>(count), band) / band;
}

void UpgradeManagement::RecalculateProfits() {
    CalculateProfits();
}

void UpgradeManagement::CalculateProfits() {
    // Written step by step through the ConVar, so its listeners follow every step and end on the total.
    perSecond->setValue(Config::Value{1.0f});
    for (const ShopObject& upgrade : ShopElementsObject)
        perSecond->setValue(Config::Value{perSecond->getFloat() + GetAllIncomeFromUpgrade(upgrade.CodeName)});
}

void UpgradeManagement::SaveShopElements() {
    SQL::SQLConnection::ShopElements counts;
    // Zero counts are included, so the map names every upgrade in the catalogue.
    for (std::size_t i = 0; i < ShopElementsObject.size(); ++i)
        counts[ShopElementsObject[i].CodeName] = ShopElements[i];
    SQL::SQLConnection::Instance().WriteShopElements(counts);
}

} // namespace Quorlan::Tapstride::Shop
