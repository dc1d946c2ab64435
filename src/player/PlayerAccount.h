#pragma once

#include <cstdint>
#include <string_view>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "player/ItemType.h"
#include "player/VariableType.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
class ConVarBool;
class ConVarDouble;
class ConVarFloat;
class ConVarInteger;
} // namespace Quorlan::Tapstride::Config

namespace Quorlan::Tapstride::Engine {
class GameObject;
class Image;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Player {

/// The player's cash, gold bars, boxes, experience and level on the main screen. Every change of these
/// numbers goes through here: it writes them through to their ConVars, keeps the header texts and the
/// level bar current, animates the gold, box and experience displays, reports currency flows and
/// level-ups to analytics and scores to the leaderboards, and raises OnAccountChanged.
///
/// Created by the main scene; Awake loads the balances from the registry (which start-up has filled), so
/// the ConVars "player_cash", "player_gold", "player_boxes", "player_exp", "player_lvl",
/// "gold_multiplier_time", "dollars_per_second", "accessories_bonus" and "socialplatform_active" must
/// exist by then. Main thread only.
class PlayerAccount final : public Engine::ComponentOf<PlayerAccount> {
public:
    /// (which currency, the signed amount just applied, the new balance)
    using AccountChanged = Engine::Event<VariableType, double, double>;

    /// The account of the loaded main scene: set at the end of Awake, cleared when it is destroyed.
    [[nodiscard]] static PlayerAccount* Instance();
    /// The account every payment, charge and balance check goes through. The main scene always holds
    /// one, so its absence is a wiring fault: std::logic_error "<purpose> needs the player account of the
    /// main scene", which ends the callback that asked (the engine logs it) before anything is paid.
    [[nodiscard]] static PlayerAccount& Loaded(std::string_view purpose);

    // The account is one of a kind per scene: it holds subscriptions and is never copied from a template.
    PlayerAccount() = default;

    /// Listener errors are written to the error log; the change stands.
    AccountChanged OnAccountChanged;

    // Editor fields, set by the scene builder (any may be left null).
    Engine::Image* LevelFillbar = nullptr;
    Engine::Text* LevelText = nullptr;
    Engine::Text* LevelText2 = nullptr;
    Engine::Text* CashText = nullptr;
    Engine::Text* GoldText = nullptr;
    Engine::Text* BoxText = nullptr;
    Engine::Text* CashPerSecond = nullptr;
    /// Shown while cash gains are doubled ("gold_multiplier_time" not yet passed).
    Engine::GameObject* Cash2X = nullptr;

    /// In double precision, with "player_cash", "total_cash" and "total_spend": a float balance stops
    /// taking in a dollar from about $16.8M on, and would sell below its rounding step for nothing.
    [[nodiscard]] double Cash() const { return _Cash; }
    /// The one place cash changes: callers assign Cash() + amount or Cash() - price. A gain is doubled
    /// while the time boost runs and counted in "total_cash"; a loss is counted in "total_spend".
    /// Writes "player_cash" and the cash text whatever happens. Does not allocate on the way of a tap.
    void Cash(double value);

    [[nodiscard]] float Gold() const { return _Gold; }
    /// Stores and writes "player_gold"; no event, no display. Features use AddGold / SubstractGold.
    void Gold(float value);
    [[nodiscard]] float Boxes() const { return _Boxes; }
    /// Stores and writes "player_boxes"; no event, no display. Features use AddBoxes / SubstractBoxes.
    void Boxes(float value);

    /// A count of 0 or less is ignored. None of these checks the balance: a caller that charges checks
    /// Gold() or Boxes() first.
    void AddGold(float count, ItemType itemType, std::string_view itemId);
    void AddBoxes(float count, ItemType itemType, std::string_view itemId);
    void SubstractGold(float count, ItemType itemType, std::string_view itemId);
    void SubstractBoxes(float count, ItemType itemType, std::string_view itemId);

    /// Grants exp × "exp_multiplier" experience, moved onto the bar over the next frames; "player_exp"
    /// always holds the bar and what is still to move onto it, so a save never loses the rest. Raises
    /// std::out_of_range "AddExperiencePoints accepts only value > 0" for 0 or less.
    void AddExperiencePoints(std::int32_t exp);
    /// Experience needed to reach level `lvl` from level lvl - 1: 1.1^lvl × 8 × lvl, rounded.
    [[nodiscard]] static float GetExpForLvl(std::int32_t lvl);

    /// Refreshes the per-second text; listens to "dollars_per_second" and "accessories_bonus".
    void OnChangeIncome(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);

    [[nodiscard]] std::int32_t GetLevel() const { return Level; }
    /// Experience on the bar, within the current level.
    [[nodiscard]] float GetExperience() const { return Experience; }
    /// Experience granted but not yet on the bar.
    [[nodiscard]] float GetBonusExperience() const { return BonusExperience; }
    /// What the gold and box texts show while they count towards the balance.
    [[nodiscard]] float GetDisplayedGold() const { return _Gold + BonusGold; }
    [[nodiscard]] float GetDisplayedBoxes() const { return _Boxes + BonusBoxes; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load();
    /// Sends the cash gained and spent since the last flush to analytics (at most one event each).
    void MakeEvents();
    /// Reports "total_cash" to "money_leaderboard" when social platforms are active.
    void FillSocial();
    /// Flush and report every 2 seconds for as long as the account exists.
    Engine::Routine SendResources();

    void AddCurrency(VariableType type, float count, ItemType itemType, std::string_view itemId);
    void SubstractCurrency(VariableType type, float count, ItemType itemType, std::string_view itemId);
    void CheckNewLvl();
    void ResizeBar();
    void AnimateExperience(float deltaTime);
    static void AnimateCounter(float& bonus, float balance, Engine::Text* text, float deltaTime);
    void ShowDoubling();
    void RefreshCashText();
    void RefreshLevelTexts();

    Config::ConVarDouble* CashConVar = nullptr;
    Config::ConVarFloat* _DollarsPerSecond = nullptr;
    Config::ConVarFloat* AccessoriesBonus = nullptr;
    Config::ConVarBool* SocialPlatforms = nullptr;
    Config::ConVarInteger* Cash2XConvar = nullptr;
    Engine::Subscription incomeChanged;
    Engine::Subscription bonusChanged;

    double _Cash = 0;
    double income = 0;
    double outgo = 0;
    float BonusGold = 0;
    float _Gold = 0;
    float BonusBoxes = 0;
    float _Boxes = 0;
    float Experience = 0;
    float BonusExperience = 0;
    std::int32_t Level = 1;
};

} // namespace Quorlan::Tapstride::Player
