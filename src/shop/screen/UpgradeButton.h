#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
class ConVarBool;
} // namespace Quorlan::Tapstride::Config

namespace Quorlan::Tapstride::Engine {
class Button;
}

/// A one-time purchase paid in gold bars: a button inside an offer panel (its parent) that sets the bool
/// console variable UpgradeName once bought and removes the panel. A panel whose purchase is already
/// recorded goes at creation. The button is usable exactly while the gold covers Cost, following every
/// change of "player_gold".
///
/// Needs a Button on its object and the main scene's player account. An UpgradeName that the registry does
/// not define fails at creation with the registry's not-found error.
class UpgradeButton final : public Quorlan::Tapstride::Engine::ComponentOf<UpgradeButton> {
public:
    /// The gold count as the registry keeps it.
    static constexpr std::string_view GoldKey = "player_gold";

    UpgradeButton() = default;
    /// Editor fields only: a copy starts with no variable, button or subscription.
    UpgradeButton(const UpgradeButton& other);

    // Editor fields.
    std::string UpgradeName;
    std::int32_t Cost = 0;

    void BuyUpgrade();
    void GemsChanged(Quorlan::Tapstride::Config::ConVar& cvar, const Quorlan::Tapstride::Config::Value& oldValue,
                     const Quorlan::Tapstride::Config::Value& newValue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static float Gold();

    Quorlan::Tapstride::Config::ConVarBool* conVar = nullptr;
    Quorlan::Tapstride::Engine::Button* button = nullptr;
    Quorlan::Tapstride::Engine::Subscription goldChanged;
};
