#include "ui/audio/GameSounds.h"

#include <variant>

#include "config/ConVar.h"
#include "config/Settings.h"
#include "engine/audio/AudioSource.h"

namespace Quorlan::Tapstride::Helpers::Audio {

namespace {

/// Whether a change of a number stored in the registry went up.
bool Rose(const Config::Value& oldValue, const Config::Value& newValue) {
    auto number = [](const Config::Value& value) -> double {
        if (const auto* whole = std::get_if<std::int32_t>(&value)) return *whole;
        if (const auto* single = std::get_if<float>(&value)) return *single;
        if (const auto* wide = std::get_if<double>(&value)) return *wide;
        return 0;
    };
    return number(newValue) > number(oldValue);
}

} // namespace

void GameSounds::PlayOnce(Engine::AudioSource* source) {
    // A muted source is disabled by its switch; one gone with its scene is simply not there.
    if (source == nullptr || !source->isActiveAndEnabled() || source->clip() == nullptr) return;
    source->PlayOneShot(source->clip());
}

void GameSounds::Awake() {
    tap = Tap;
    purchase = Purchase;
    levelUp = LevelUp;
    Config::Settings& settings = Config::Settings::Instance();
    auto on = [&settings](const char* key, Engine::ObjectRef<Engine::AudioSource>& source) {
        return settings.getConVar(key).OnValueChange.Subscribe(
            [&source](Config::ConVar&, const Config::Value& oldValue, const Config::Value& newValue) {
                if (Rose(oldValue, newValue)) PlayOnce(source.get());
            });
    };
    clicks = on("total_click", tap);
    spending = on("total_spend", purchase);
    levels = on("player_lvl", levelUp);
}

void GameSounds::OnDestroy() {
    clicks.Reset();
    spending.Reset();
    levels.Reset();
}

} // namespace Quorlan::Tapstride::Helpers::Audio
