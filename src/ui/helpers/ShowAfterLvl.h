#pragma once

#include <cstdint>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}

namespace Quorlan::Tapstride::Helpers::UI {

/// Keeps its element hidden until the player reaches Level ("player_lvl"), then shows it for good and
/// removes itself. An element already unlocked when this is created is left as it is. An element that
/// another component shows once it is unlocked turns ShowOnReach off: the gate then only holds it back.
class ShowAfterLvl final : public Engine::ComponentOf<ShowAfterLvl> {
public:
    ShowAfterLvl() = default;
    explicit ShowAfterLvl(std::int32_t level) : Level(level) {}
    /// A copy starts unsubscribed; its own Awake decides for its own element.
    ShowAfterLvl(const ShowAfterLvl& other)
        : ComponentOf(other), Level(other.Level), ShowOnReach(other.ShowOnReach) {}

    /// The level from which the element is shown (editor field).
    std::int32_t Level = 1;
    /// Whether reaching Level shows the element. Off, it stays hidden until its owner shows it, which is
    /// how a boost icon waits for its countdown instead of flashing up for the frame before it is hidden.
    bool ShowOnReach = true;

    /// The ConVar "player_lvl", looked up in Awake.
    Config::ConVarInteger* PlayerLvl = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelChanged(const Config::Value& newValue);

    Engine::Subscription levelChanged;
};

} // namespace Quorlan::Tapstride::Helpers::UI
