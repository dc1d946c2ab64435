// The game's console variables with their defaults: the one place that says which keys
// exist, of what kind, and whether they are saved and survive a prestige reset.
#include <typeinfo>

#include "BuildInfo.h"
#include "config/ConVarBool.h"
#include "config/ConVarDouble.h"
#include "config/ConVarFloat.h"
#include "config/ConVarFloatRemote.h"
#include "config/ConVarInteger.h"
#include "config/ConVarIntegerRemote.h"
#include "config/ConVarString.h"
#include "config/ConVarStringRemote.h"
#include "config/DateText.h"
#include "config/LocalDateTime.h"
#include "config/Settings.h"
#include "config/Timestamp.h"

namespace Quorlan::Tapstride::Config {

namespace {

/// The ConVar of `previous` of the same name and kind, given `fresh`'s value without notifying; `fresh`
/// itself when there is none.
std::unique_ptr<ConVar> Reuse(std::vector<std::unique_ptr<ConVar>>& previous, std::unique_ptr<ConVar> fresh) {
    for (auto& kept : previous) {
        if (!kept || kept->getName() != fresh->getName() || typeid(*kept) != typeid(*fresh)) continue;
        ConVar::Reset(*kept, *fresh);
        return std::move(kept);
    }
    return fresh;
}

constexpr bool Prestige = true;
constexpr bool Saved = true;
constexpr bool No = false;

} // namespace

void Settings::LoadDefaults() {
    // A ConVar of the table that is already here keeps its object (and so its listeners and every cached
    // reference) and only takes the default value; a ConVar added by a feature leaves the registry.
    std::vector<std::unique_ptr<ConVar>> previous = std::move(conVars);
    conVars.clear();
    byKey.clear();

    // "Now" is taken once, so the three date defaults and the offline stamp agree.
    const LocalDateTime now = LocalDateTime::Now();
    const std::int32_t nowSeconds = Timestamp::time();
    const std::string today = DateText::ShortDate(now);

    auto add = [this, &previous](std::unique_ptr<ConVar> fresh) { AddNewConVar(Reuse(previous, std::move(fresh))); };
    add(std::make_unique<ConVarString>("first_open", DateText::GeneralDateTime(now), Prestige, Saved));
    add(std::make_unique<ConVarString>("last_version", TAPSTRIDE_VERSION, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("open_app_count", 0, No, Saved));
    add(std::make_unique<ConVarBool>("accepted_privacy", false, Prestige, Saved));
    add(std::make_unique<ConVarBool>("dailyreward_taken", false, Prestige, No));
    add(std::make_unique<ConVarInteger>("dailyreward_dayinrow", 0, Prestige, Saved));
    add(std::make_unique<ConVarString>("dailyreward_lasttaken", today, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("offline_income", nowSeconds, Prestige, Saved));
    add(std::make_unique<ConVarBool>("vibration_enabled", true, Prestige, Saved));
    add(std::make_unique<ConVarBool>("sound_enabled", true, Prestige, Saved));
    add(std::make_unique<ConVarBool>("music_enabled", true, Prestige, Saved));
    add(std::make_unique<ConVarBool>("notifications_enabled", true, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("screen_width", 640, No, No));
    add(std::make_unique<ConVarInteger>("screen_height", 960, No, No));
    add(std::make_unique<ConVarBool>("ads_free", false, No, Saved));
    add(std::make_unique<ConVarInteger>("skiped_ads", 0, No, No));
    add(std::make_unique<ConVarFloat>("exp_multiplier", 1.0f, No, Saved));
    // Balances and lifetime totals in double precision: a float stops adding a dollar from $16.8M on.
    add(std::make_unique<ConVarDouble>("player_cash", 0.0, No, Saved));
    add(std::make_unique<ConVarFloat>("player_gold", 50.0f, No, Saved));
    add(std::make_unique<ConVarFloat>("player_boxes", 5.0f, No, Saved));
    add(std::make_unique<ConVarFloat>("player_exp", 0.0f, No, Saved));
    add(std::make_unique<ConVarInteger>("player_lvl", 1, Prestige, Saved));
    add(std::make_unique<ConVarBool>("skin_chosen", false, No, Saved));
    add(std::make_unique<ConVarBool>("clean_shoe_arrow", false, No, Saved));
    add(std::make_unique<ConVarFloat>("accessories_bonus", 1.0f, No, No));
    add(std::make_unique<ConVarFloat>("dollars_per_second", 1.0f, No, No));
    add(std::make_unique<ConVarInteger>("minigames_flappysneaker_highscore", 0, No, Saved));
    add(std::make_unique<ConVarFloatRemote>("skin_cost_multiplier", 1.0f, No, No));
    add(std::make_unique<ConVarIntegerRemote>("skips_to_ad", 3, No, No));
    add(std::make_unique<ConVarDouble>("total_spend", 0.0, Prestige, Saved));
    add(std::make_unique<ConVarDouble>("total_cash", 0.0, Prestige, Saved));
    add(std::make_unique<ConVarFloat>("total_spendboxes", 0.0f, Prestige, Saved));
    add(std::make_unique<ConVarFloat>("total_spendgold", 0.0f, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("total_click", 0, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("rate_app_stars", 0, Prestige, Saved));
    add(std::make_unique<ConVarString>("rate_app_date", today, Prestige, Saved));
    add(std::make_unique<ConVarBool>("rate_app_completed", false, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("free_gold_taken", 0, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("free_boxes_taken", 0, Prestige, Saved));
    add(std::make_unique<ConVarInteger>("gold_multiplier_time", 0, No, Saved));
    add(std::make_unique<ConVarInteger>("interval_between_gold", 0, No, No));
    add(std::make_unique<ConVarInteger>("interval_between_boxes", 0, No, No));
    add(std::make_unique<ConVarBool>("take_boostaccount", false, No, No));
    add(std::make_unique<ConVarBool>("take_boosttime", false, No, No));
    add(std::make_unique<ConVarBool>("socialplatform_active", false, Prestige, No));
    // Where promo codes are redeemed, and the authority that vouches for that server's certificate (empty:
    // the system's). From the remote settings, not the save: a published build can be moved to another
    // server, and nothing a player does in the game changes where codes go or whom it trusts.
    add(std::make_unique<ConVarStringRemote>("promo_server_url", "https://127.0.0.1:8443", No, No));
    add(std::make_unique<ConVarStringRemote>("promo_ca_file", "", No, No));
    // A promo reward the server has accepted (it has used the code up) and the game has not paid yet, as
    // "type:count"; "" for none. Saved with the balances it is paid into, in the same table, so that one
    // save holds a payment and the record's clearing together; reset with those balances by a prestige.
    add(std::make_unique<ConVarString>("promo_unpaid_reward", "", No, Saved));
}

} // namespace Quorlan::Tapstride::Config
