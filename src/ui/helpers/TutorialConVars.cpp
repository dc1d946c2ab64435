#include "ui/helpers/TutorialConVars.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "config/ConVarInteger.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace {

/// "player_lvl" raising the highest level reached, for the life of the session.
struct MaxLevelLink {
    Engine::Subscription following;
};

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

    // One link per session: registering again replaces it. The highest level is looked up at each change,
    // since it is a ConVar of ours that reloading the defaults drops from the registry.
    Engine::Subscription& following =
        Config::GameSession::Get().Ensure<MaxLevelLink>([] { return std::make_unique<MaxLevelLink>(); }).following;
    following = level.OnValueChange.Subscribe([](Config::ConVar&, const Config::Value&, const Config::Value& now) {
        Config::Settings& registry = Config::Settings::Instance();
        if (IsRegistered(registry, MaxLevel)) Raise(registry.getConVar<Config::ConVarInteger>(MaxLevel), now);
    });
}

} // namespace Quorlan::Tapstride::Helpers::UI
