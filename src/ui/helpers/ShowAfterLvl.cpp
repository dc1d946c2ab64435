/*
 * Awake either removes this gate at once or subscribes to the level and hides the element;
 * OnLevelChanged later lifts the gate.
 */
#include "ui/helpers/ShowAfterLvl.h"

#include <variant>

#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Helpers::UI {

void ShowAfterLvl::Awake() {
    PlayerLvl = &Config::Settings::Instance().getConVar<Config::ConVarInteger>("player_lvl");
    // The bound is inclusive: with Level 5, a player at 5 is already through.
    if (PlayerLvl->getInt() >= Level) {
        Engine::Destroy(*this);
        return;
    }
    // The callback is a plain event call, so it can reveal the element while its object is
    // inactive.
    levelChanged = PlayerLvl->OnValueChange.Subscribe(
        [this](Config::ConVar&, const Config::Value&, const Config::Value& newValue) { OnLevelChanged(newValue); });
    gameObject().SetActive(false);
}

void ShowAfterLvl::OnLevelChanged(const Config::Value& newValue) {
    const auto* level = std::get_if<std::int32_t>(&newValue);
    if (level == nullptr || *level < Level) return;
    Engine::Destroy(*this);
    if (ShowOnReach) gameObject().SetActive(true);
    levelChanged.Reset();
}

void ShowAfterLvl::OnDestroy() { levelChanged.Reset(); }

} // namespace Quorlan::Tapstride::Helpers::UI
