/*
 * Keeps the player's balances in memory as the working copy and mirrors each change to the
 * settings registry. Awake loads and corrects the saved values, settles the level and only then
 * publishes the account. Cash passes through one setter that also does the doubling and the
 * totals, while gold and boxes pass through AddCurrency and SubstractCurrency, which leave an
 * offset that Update works off so the texts count towards the new balance. Cash flows collect in
 * two sums that a coroutine and the application callbacks send to analytics.
 */
#include "player/PlayerAccount.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include "config/ConVarBool.h"
#include "config/ConVarDouble.h"
#include "config/ConVarFloat.h"
#include "config/ConVarInteger.h"
#include "config/Format.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/ILeaderboard.h"
#include "player/AccountLimits.h"

namespace Quorlan::Tapstride::Player {

namespace {

constexpr std::string_view TotalCash = "total_cash";
constexpr std::string_view TotalSpend = "total_spend";

Config::Settings& Registry() {
    return Config::Settings::Instance();
}

Platform::IAnalytics& Analytics() {
    return Platform::Services::Current().Analytics();
}

/// A lifetime total as a leaderboard score: rounded half to even, held within the 64-bit range (a total
/// that overflowed to infinity still reports the largest score rather than nonsense).
std::int64_t ToScore(double total) {
    // NaN passes neither range check below, and converting it to an integer is undefined.
    if (std::isnan(total)) return 0;
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    constexpr auto smallest = std::numeric_limits<std::int64_t>::min();
    const double rounded = std::nearbyint(total);
    // As a double the largest 64-bit integer rounds up to 2^63, which no longer fits. The
    // comparison therefore has to include equality, so that the cast below sees only values in
    // range.
    if (rounded >= static_cast<double>(largest)) return largest;
    if (rounded <= static_cast<double>(smallest)) return smallest;
    return static_cast<std::int64_t>(rounded);
}

std::string_view CurrencyOf(VariableType type) {
    return type == VariableType::Gold ? "Gems" : "Boxes";
}

} // namespace

PlayerAccount* PlayerAccount::Instance() {
    return Config::GameSession::PublishedCurrent<PlayerAccount>();
}

PlayerAccount& PlayerAccount::Loaded(std::string_view purpose) {
    if (PlayerAccount* account = Instance()) return *account;
    throw std::logic_error(std::string(purpose) + " needs the player account of the main scene");
}

void PlayerAccount::Awake() {
    // Set before anything else because both FillSocial and CheckNewLvl read it; while it is null
    // they report no scores.
    SocialPlatforms = &Registry().getConVar<Config::ConVarBool>("socialplatform_active");
    // Can start ahead of Load: the cash sums are still 0, and the score is read from the registry
    // and not from the fields that Load fills.
    StartCoroutine(SendResources());
    Load();
    ResizeBar();
    // The saved experience includes what had not yet moved onto the bar, so it can cover several
    // levels. Level 1 with 60 saved ends at level 3 with 9 on the bar: 60 - 19 = 41, then 41 - 32
    // = 9.
    CheckNewLvl();
    // A saved bar past its level has just been settled; show the bar of the level it settled on.
    ResizeBar();
    // Comes last so that whoever finds the account through Instance sees loaded balances and a
    // settled level.
    Config::GameSession::Get().Publish(this);
}

void PlayerAccount::OnDestroy() {
    // Both callbacks capture this, so they are dropped before the account goes away.
    incomeChanged.Reset();
    bonusChanged.Reset();
    Config::GameSession::WithdrawCurrent(this);
}

// Assigns the fields directly instead of using the setters, so loading counts as neither income
// nor spending and raises no OnAccountChanged.
void PlayerAccount::Load() {
    Config::Settings& settings = Registry();
    Cash2XConvar = &settings.getConVar<Config::ConVarInteger>("gold_multiplier_time");
    CashConVar = &settings.getConVar<Config::ConVarDouble>("player_cash");
    _Cash = AccountLimits::HeldBalance("player_cash", CashConVar->getDouble());
    // No "$" yet: the first change of cash writes the full text.
    if (CashText) CashText->text(Config::TextMechanic::FormatText(static_cast<float>(_Cash), 3));
    _Gold = AccountLimits::HeldBalance("player_gold", settings.getFloat("player_gold"));
    if (GoldText) GoldText->text(Config::Format::General(_Gold));
    Level = AccountLimits::HeldLevel(settings.getInt("player_lvl"));
    Experience = AccountLimits::HeldBalance("player_exp", settings.getFloat("player_exp"));
    _Boxes = AccountLimits::HeldBalance("player_boxes", settings.getFloat("player_boxes"));
    // What was held is what the next save writes.
    if (_Cash != CashConVar->getDouble()) CashConVar->setValue(Config::Value{_Cash});
    // These comparisons also catch a saved NaN: it is unequal to everything, so the 0 that
    // replaced it is written back.
    if (_Gold != settings.getFloat("player_gold")) settings.setValue("player_gold", Config::Value{_Gold});
    if (Level != settings.getInt("player_lvl")) settings.setValue("player_lvl", Config::Value{Level});
    if (Experience != settings.getFloat("player_exp")) settings.setValue("player_exp", Config::Value{Experience});
    if (_Boxes != settings.getFloat("player_boxes")) settings.setValue("player_boxes", Config::Value{_Boxes});
    if (BoxText) BoxText->text(Config::Format::General(_Boxes));

    auto onChange = [this](Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue) {
        OnChangeIncome(conVar, oldValue, newValue);
    };
    _DollarsPerSecond = &settings.getConVar<Config::ConVarFloat>("dollars_per_second");
    incomeChanged = _DollarsPerSecond->OnValueChange.Subscribe(onChange);
    AccessoriesBonus = &settings.getConVar<Config::ConVarFloat>("accessories_bonus");
    bonusChanged = AccessoriesBonus->OnValueChange.Subscribe(onChange);
    // Called once by hand to fill the per-second text before the first change. The handler reads
    // both ConVars itself and ignores its arguments.
    OnChangeIncome(*_DollarsPerSecond, _DollarsPerSecond->getValue(), _DollarsPerSecond->getValue());

    ResizeBar();
    RefreshLevelTexts();
}

void PlayerAccount::Cash(double value) {
    // One guard over the bookkeeping: whatever fails there, the balance stays as it was and its ConVar
    // and text are still brought in line with it below.
    try {
        Config::Settings& settings = Registry();
        // Callers pass the new balance, so the amount gained or lost has to be worked out before
        // _Cash is overwritten.
        double change = value - _Cash;
        double balance = value;
        if (change > 0) {
            const std::int32_t doublingEnds =
                Cash2XConvar ? Cash2XConvar->getInt() : settings.getInt("gold_multiplier_time");
            // With 100 in hand and the boost running, Cash(110) is a gain of 10: the balance
            // becomes 120, and 20 goes to "total_cash", the analytics sum and the listeners.
            if (doublingEnds >= Config::Timestamp::time()) {
                balance = value + change;
                change = 2 * change;
            }
            settings.setValue(TotalCash, Config::Value{settings.getDouble(TotalCash) + change});
            income += change;
        } else if (change < 0) {
            const double spent = std::fabs(change);
            settings.setValue(TotalSpend, Config::Value{settings.getDouble(TotalSpend) + spent});
            outgo += spent;
        }
        // Assigned only after the totals are written, so an exception up there leaves the old
        // balance in place.
        _Cash = balance;
        // Also raised with a change of 0 when the same balance is assigned again. Listeners
        // already read the new balance from Cash(), but "player_cash" is written only after they
        // return.
        OnAccountChanged.InvokeCatching(VariableType::Cash, change, balance);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }

    if (!CashConVar) CashConVar = &Registry().getConVar<Config::ConVarDouble>("player_cash");
    // Writes _Cash and not the local balance, which is right after a failure and also when a
    // listener has changed the cash again.
    CashConVar->setValue(Config::Value{_Cash});
    RefreshCashText();
}

void PlayerAccount::RefreshCashText() {
    if (!CashText) return;
    CashText->text("$" + Config::TextMechanic::FormatText(static_cast<float>(_Cash), _Cash < 1000 ? 1 : 3));
}

void PlayerAccount::Gold(float value) {
    _Gold = value;
    Registry().setValue("player_gold", Config::Value{value});
}

void PlayerAccount::Boxes(float value) {
    _Boxes = value;
    Registry().setValue("player_boxes", Config::Value{value});
}

void PlayerAccount::AddGold(float count, ItemType itemType, std::string_view itemId) {
    AddCurrency(VariableType::Gold, count, itemType, itemId);
}

void PlayerAccount::AddBoxes(float count, ItemType itemType, std::string_view itemId) {
    AddCurrency(VariableType::Boxes, count, itemType, itemId);
}

void PlayerAccount::SubstractGold(float count, ItemType itemType, std::string_view itemId) {
    SubstractCurrency(VariableType::Gold, count, itemType, itemId);
}

void PlayerAccount::SubstractBoxes(float count, ItemType itemType, std::string_view itemId) {
    SubstractCurrency(VariableType::Boxes, count, itemType, itemId);
}

void PlayerAccount::AddCurrency(VariableType type, float count, ItemType itemType, std::string_view itemId) {
    // Written as a negation so that NaN is turned away together with 0 and negative counts.
    if (!(count > 0)) return;
    const bool gold = type == VariableType::Gold;
    if (gold) {
        Gold(_Gold + count);
        // Adding 20 to 100 gives a balance of 120 and an offset of -20, so the text starts from
        // 100 and climbs to 120.
        BonusGold -= count; // the display stays where it was and then counts up
    } else {
        Boxes(_Boxes + count);
        BonusBoxes -= count;
    }
    Analytics().ResourceEvent(Platform::ResourceFlow::Source, CurrencyOf(type), count, ToString(itemType), itemId);
    OnAccountChanged.InvokeCatching(type, count, gold ? _Gold : _Boxes);
}

void PlayerAccount::SubstractCurrency(VariableType type, float count, ItemType itemType, std::string_view itemId) {
    if (!(count > 0)) return;
    const bool gold = type == VariableType::Gold;
    const std::string_view total = gold ? "total_spendgold" : "total_spendboxes";
    Config::Settings& settings = Registry();
    // The lifetime total takes the count rounded to a whole number, while the balance below loses
    // the exact count.
    settings.setValue(total, Config::Value{settings.getFloat(total) + std::fabs(std::nearbyint(count))});
    if (gold) {
        Gold(_Gold - count);
        // Taking 30 from 100 gives a balance of 70 and an offset of +30, so the text starts from
        // 100 and falls to 70.
        BonusGold += count; // the display counts down
    } else {
        Boxes(_Boxes - count);
        BonusBoxes += count;
    }
    Analytics().ResourceEvent(Platform::ResourceFlow::Sink, CurrencyOf(type), count, ToString(itemType), itemId);
    OnAccountChanged.InvokeCatching(type, -count, gold ? _Gold : _Boxes);
}

void PlayerAccount::OnChangeIncome(Config::ConVar&, const Config::Value&, const Config::Value&) {
    // AccessoriesBonus can still be null here, because Load subscribes to the income before it
    // looks up the bonus.
    if (!CashPerSecond || !_DollarsPerSecond || !AccessoriesBonus) return;
    std::string text =
        "$" + Config::TextMechanic::FormatText(_DollarsPerSecond->getFloat() * AccessoriesBonus->getFloat(), 3) +
        "/sec";
    // Amounts below 1000 carry a blank where the magnitude letter would be.
    std::erase(text, ' ');
    CashPerSecond->text(std::move(text));
}

void PlayerAccount::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    AnimateExperience(deltaTime);
    AnimateCounter(BonusGold, _Gold, GoldText, deltaTime);
    AnimateCounter(BonusBoxes, _Boxes, BoxText, deltaTime);
    ShowDoubling();
}

void PlayerAccount::AnimateCounter(float& bonus, float balance, Engine::Text* text, float deltaTime) {
    // An offset of 0 means the text has settled, so it is not rewritten every frame.
    if (!(std::fabs(bonus) > std::numeric_limits<float>::denorm_min())) return;
    // At least 5 units a frame; a large difference decays at a rate of 2 per second.
    const float step = std::nearbyint(std::fmax(std::fabs(bonus) * 2 * deltaTime, 5.0f));
    if (bonus > 0) {
        bonus -= step;
        // The last step may overshoot, such as 3 - 5 = -2. Stopping at 0 keeps the offset from
        // swinging around the balance and makes the final text show exactly the balance.
        if (bonus < 0) bonus = 0;
    } else {
        bonus += step;
        if (bonus > 0) bonus = 0;
    }
    if (text) text->text(Config::Format::General(balance + bonus));
}

void PlayerAccount::ShowDoubling() {
    if (!Cash2X || !Cash2XConvar) return;
    // The same comparison as in Cash(), so the sign is shown under the condition that doubles a
    // gain. The two must change together.
    const bool doubling = Cash2XConvar->getInt() >= Config::Timestamp::time();
    if (Cash2X->activeSelf() != doubling) Cash2X->SetActive(doubling);
}

void PlayerAccount::MakeEvents() {
    if (income > 0) {
        Analytics().ResourceEvent(Platform::ResourceFlow::Source, "Cash", static_cast<float>(income), "Other",
                                  "NotImplement");
        // Cleared once sent, so the coroutine and the pause, focus and quit callbacks can all
        // flush without reporting an amount twice.
        income = 0;
    }
    if (outgo > 0) {
        Analytics().ResourceEvent(Platform::ResourceFlow::Sink, "Cash", static_cast<float>(outgo), "Other",
                                  "NotImplement");
        outgo = 0;
    }
}

void PlayerAccount::FillSocial() {
    if (!SocialPlatforms || !SocialPlatforms->getBool()) return;
    Platform::Services::Current().Leaderboard().ReportScore(ToScore(Registry().getDouble(TotalCash)),
                                                            "money_leaderboard");
}

Engine::Routine PlayerAccount::SendResources() {
    // Never ends by itself. Flushing before the wait means that each round sends what the previous
    // two seconds collected.
    for (;;) {
        MakeEvents();
        FillSocial();
        co_await Engine::WaitForSeconds{2};
    }
}

void PlayerAccount::OnApplicationPause(bool) {
    // Flushes on pausing and resuming alike, since an empty sum sends nothing.
    MakeEvents();
}

void PlayerAccount::OnApplicationFocus(bool) {
    MakeEvents();
}

void PlayerAccount::OnApplicationQuit() {
    // The sums live only in memory, so what has not been sent by now would be missing from
    // analytics.
    MakeEvents();
}

} // namespace Quorlan::Tapstride::Player
