#include "ui/helpers/TutorialConVars.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace {

bool IsRegistered(const Config::Settings& settings, std::string_view key) {
    for (const Config::ConVar* conVar : settings.ConVars())
        if (conVar->getName() == key) return true;
    return false;
}

void AddInteger(Config::Settings& settings, std::string_view key, std::int32_t value) {
    if (IsRegistered(settings, key)) return;
    settings.AddNewConVar(std::make_unique<Config::ConVarInteger>(std::string(key), value, false, false));
}

void Raise(Config::ConVarInteger& maxLevel, const Config::Value& level) {
    const auto* reached = std::get_if<std::int32_t>(&level);
    if (reached != nullptr && *reached > maxLevel.getInt()) maxLevel.setValue(*reached);
}

} // namespace

void TutorialConVars::Register() {
    Config::Settings& settings = Config::Settings::Instance();
    auto& level = settings.getConVar<Config::ConVarInteger>("player_lvl");
    AddInteger(settings, OwnedSkins, 0);
    AddInteger(settings, MaxLevel, level.getInt());
    auto& maxLevel = settings.getConVar<Config::ConVarInteger>(MaxLevel);
    Raise(maxLevel, level.getValue());

    // One link for the run, to the "player_lvl" of the registry as it is now; registering again after the
    // registry was rebuilt moves it to the new ConVars. The registry never destroys a ConVar, so the captured
    // reference stays valid.
    static Engine::Subscription following;
    following = level.OnValueChange.Subscribe(
        [&maxLevel](Config::ConVar&, const Config::Value&, const Config::Value& now) { Raise(maxLevel, now); });
}

} // namespace Quorlan::Tapstride::Helpers::UI
