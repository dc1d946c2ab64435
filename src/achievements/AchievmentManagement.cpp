/*
 * Builds one row per achievement and keeps it in step with the ConVar it watches. Awake reads the
 * stored claims once, and BuildRow marks the tiers, fills the widgets, subscribes and draws the
 * first state. From then on a value change leads to UpdateAchievment, and a click leads through
 * TakeReward to RecordClaim, after which the value is set again to redraw. The first tier not
 * Completed is the current one throughout, so that flag decides what a row shows and what a claim
 * pays.
 */
#include "achievements/AchievmentManagement.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "config/ConVar.h"
#include "config/Format.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/SQLConnection.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Achievment {

namespace {

using Kit::TemplateParts;

/// The watched value as a number, whichever kind of ConVar holds it.
float NumberOf(const Config::Value& value) {
    // A bool counts as 0 even when true, and is tested first because it is an arithmetic type too.
    // Text is read as far as it forms a number: "12abc" gives 12, and text without a leading
    // number gives 0.
    return std::visit(
        [](const auto& held) -> float {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::monostate>)
                return 0;
            else if constexpr (std::is_arithmetic_v<T>)
                return static_cast<float>(held);
            else
                return std::strtof(held.c_str(), nullptr);
        },
        value);
}

/// The description with the tier's target: large targets in their short form with 3 decimals.
std::string Subtitle(const std::string& description, float target) {
    const std::string amount = Config::TextMechanic::FormatText(target, target > 10000 ? 3 : 0);
    return Config::Format::Text(description, {amount});
}

// Exactly 10000 already takes 2 decimals here, while Subtitle changes only above 10000.
std::string CounterPart(float value) {
    return Config::TextMechanic::FormatText(value, value >= 10000 ? 2 : 0);
}

} // namespace

// RecordClaim stores this name and BuildRow looks it up, so a changed format would leave earlier
// claims unrecognised.
std::string AchievmentManagement::CompletedTierName(std::string_view conVarName, std::size_t index) {
    return std::string(conVarName) + "__tier__" + std::to_string(index);
}

void AchievmentManagement::Awake() {
    const std::vector<std::string> completed = SQL::SQLConnection::Instance().FetchAchievments();
    for (Achievment& achievment : Achievments)
        BuildRow(achievment, completed);
}

// The checks and the ConVar lookup come before Instantiate, so an achievement refused by them
// leaves no half-built row behind.
void AchievmentManagement::BuildRow(Achievment& achievment, const std::vector<std::string>& completed) {
    if (!Template || !Destination) throw std::logic_error("the achievements screen has no row template or parent");
    if (achievment.Tiers->empty()) throw std::invalid_argument("achievement " + achievment.ConVarName + " has no tier");
    if (achievments.contains(achievment.ConVarName))
        throw std::invalid_argument("two achievements watch " + achievment.ConVarName);
    Config::ConVar& conVar = Config::Settings::Instance().getConVar(achievment.ConVarName);

    Engine::GameObject& row = Engine::Instantiate(*Template, Destination);
    row.name(achievment.ConVarName);
    // The numbers are child positions and must match the order of the parts in BuildRowTemplate.
    achievment.TitleText = &TemplateParts::Widget<Engine::Text>(row, 0, "TitleText");
    achievment.SubtitleText = &TemplateParts::Widget<Engine::Text>(row, 1, "SubtitleText");
    Engine::GameObject& progress = TemplateParts::Child(row, 2, "Progress");
    achievment.Fillbar = &TemplateParts::Widget<Engine::Image>(progress, 1, "Fillbar");
    achievment.FillbarCounterText = &TemplateParts::Widget<Engine::Text>(progress, 2, "FillbarCounterText");
    achievment.ClaimButton = &TemplateParts::Widget<Engine::Button>(row, 3, "ClaimButton");
    achievment.RewardCountText =
        &TemplateParts::Widget<Engine::Text>(achievment.ClaimButton->gameObject(), 1, "RewardCountText");
    achievment.TierLvl = &TemplateParts::Widget<Engine::Image>(row, 4, "TierLvl");
    achievment.AchievmentIcon = &TemplateParts::Widget<Engine::Image>(achievment.TierLvl->gameObject(), 0, "Icon");

    achievment.TitleText->text(achievment.Title);
    achievment.SubtitleText->text(achievment.Description);
    achievment.AchievmentIcon->sprite(achievment.Icon);
    achievment.ClaimButton->onClick.AddListener([this, name = achievment.ConVarName] { TakeReward(name); });

    // Tiers are claimed in order: the stored ones count from the first up to the first gap.
    std::vector<Tier>& tiers = *achievment.Tiers;
    // With tiers 0 and 2 stored but not 1, only tier 0 is marked and tier 1 becomes the current
    // one.
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        if (std::find(completed.begin(), completed.end(), CompletedTierName(achievment.ConVarName, index)) ==
            completed.end())
            break;
        tiers[index].Completed = true;
    }

    watching.push_back(conVar.OnValueChange.Subscribe(
        [this](Config::ConVar& changed, const Config::Value& oldValue, const Config::Value& newValue) {
            UpdateAchievment(changed, oldValue, newValue);
        }));
    // The map takes a copy, so the widget pointers must be set by now; the Tiers list stays
    // shared. UpdateAchievment finds the row through the map, so the first draw has to follow the
    // emplace.
    achievments.emplace(achievment.ConVarName, achievment);
    UpdateAchievment(conVar, Config::Value{}, conVar.getValue());
}

// Redraws from the first open tier. With targets 10, 50 and 100, the first one claimed and a value
// of 30, index is 1, the bar fills to 30 / 50 = 0.6 and the button stays off.
void AchievmentManagement::UpdateAchievment(Config::ConVar& conVar, const Config::Value&,
                                            const Config::Value& newValue) {
    auto found = achievments.find(conVar.getName());
    if (found == achievments.end()) return;
    Achievment& achievment = found->second;
    const std::vector<Tier>& tiers = *achievment.Tiers;
    const auto open = std::find_if(tiers.begin(), tiers.end(), [](const Tier& tier) { return !tier.Completed; });
    const auto index = static_cast<std::size_t>(open - tiers.begin());
    const auto background = [this](std::size_t tier) {
        return tier < TiersBackgrounds.size() ? TiersBackgrounds[tier] : nullptr;
    };

    // Everything is claimed, so the row keeps showing the last target. back() is valid because
    // BuildRow refuses an empty list.
    if (open == tiers.end()) {
        const Tier& last = tiers.back();
        achievment.Fillbar->fillAmount(1);
        achievment.SubtitleText->text(Subtitle(achievment.Description, last.Count));
        achievment.FillbarCounterText->text("Max!");
        achievment.ClaimButton->interactable(false);
        achievment.TierLvl->sprite(background(tiers.size() - 1));
        return;
    }

    const Tier& tier = *open;
    achievment.TierLvl->sprite(background(index));
    // Limited for display only: a value of 70 against a target of 50 shows a full bar, while the
    // test for reaching the target uses the unlimited value.
    const float value = std::clamp(NumberOf(newValue), 0.0f, tier.Count);
    achievment.SubtitleText->text(Subtitle(achievment.Description, tier.Count));
    achievment.Fillbar->fillAmount(tier.Count > 0 ? value / tier.Count : 1);
    achievment.RewardCountText->text(std::to_string(tier.GemReward));
    achievment.FillbarCounterText->text(Config::Format::Text("{0}/{1}", {CounterPart(value), CounterPart(tier.Count)}));
    const bool reached = NumberOf(newValue) >= tier.Count;
    achievment.ClaimButton->interactable(reached);
    if (reached && !ScreenShown() && Notification != nullptr) Notification->SetActive(true);
}

void AchievmentManagement::TakeReward(const std::string& name) {
    auto found = achievments.find(name);
    if (found == achievments.end()) return;
    std::vector<Tier>& tiers = *found->second.Tiers;
    const auto open = std::find_if(tiers.begin(), tiers.end(), [](const Tier& tier) { return !tier.Completed; });
    if (open == tiers.end()) return;
    const auto index = static_cast<std::size_t>(open - tiers.begin());
    if (!RecordClaim(CompletedTierName(name, index), static_cast<float>(open->GemReward), name)) return;
    // Must be set before the value is written back, since UpdateAchievment then looks for the
    // first open tier and would draw the paid one again.
    open->Completed = true;

    // Every listener of the counter hears of the claim; this row redraws on its next tier.
    Config::ConVar& conVar = Config::Settings::Instance().getConVar(name);
    const Config::Value value = conVar.getValue();
    conVar.setValue(value);
}

bool AchievmentManagement::RecordClaim(const std::string& tierName, float reward, const std::string& name) {
    Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (account == nullptr) {
        Engine::Log::Error("Achievement " + name + " not claimed: no player account");
        return false;
    }
    // The tier's row and the balance it pays go to disk in one transaction: a crash or a refusal keeps
    // either both or neither, so a claim is never lost and never paid twice.
    const float before = account->Gold();
    try {
        SQL::SQLConnection& database = SQL::SQLConnection::Instance();
        SQL::Transaction transaction = database.BeginTransaction();
        database.AddCompletedAchievment(tierName);
        // The new balance is put in place first so that WriteConVars stores it: with 200 gold and
        // a reward of 50, 250 is written, then the balance returns to 200 and AddGold pays the 50.
        account->Gold(before + reward);
        database.WriteConVars(std::vector<Config::ConVar*>{&Config::Settings::Instance().getConVar("player_gold")});
        transaction.Commit();
    } catch (const std::exception& error) {
        // By now the transaction has been destroyed without a completed Commit, which leaves the
        // balance in memory to undo.
        account->Gold(before);
        Engine::Log::Error("Achievement " + tierName + " not claimed: " + error.what());
        return false;
    }
    // Back to where it was, so that the gold arrives the way all gold does: counted, announced and animated.
    account->Gold(before);
    account->AddGold(reward, Player::ItemType::Achievment, name);
    return true;
}

void AchievmentManagement::OnEnable() {
    if (Notification != nullptr) Notification->SetActive(false);
}

void AchievmentManagement::OnDestroy() {
    // The callbacks hold this component's address, so the subscriptions must end with it.
    watching.clear();
}

// Reads the buttons' state, which UpdateAchievment sets, so the answer is as current as each row's
// last redraw.
bool AchievmentManagement::AnyClaimable() const {
    return std::any_of(achievments.begin(), achievments.end(),
                       [](const auto& entry) { return entry.second.ClaimButton->interactable(); });
}

// The component can be enabled inside a hidden window, so both conditions are needed.
bool AchievmentManagement::ScreenShown() const {
    return gameObject().activeInHierarchy() && enabled();
}

} // namespace Quorlan::Tapstride::Achievment
