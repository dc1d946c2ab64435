/*
 * Sells one upgrade and keeps its button in step with the player's gold. Awake either removes an
 * offer already bought or wires up the click and the gold subscription; GemsChanged then follows
 * the gold, and BuyUpgrade charges, records the purchase and removes the panel. The bool variable
 * is the lasting record, while the pointers serve this instance only.
 */
#include "shop/screen/UpgradeButton.h"

#include <stdexcept>
#include <variant>

#include "config/ConVarBool.h"
#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "player/ItemType.h"
#include "player/PlayerAccount.h"

namespace Config = Quorlan::Tapstride::Config;
namespace Engine = Quorlan::Tapstride::Engine;
namespace Player = Quorlan::Tapstride::Player;

UpgradeButton::UpgradeButton(const UpgradeButton& other)
    : ComponentOf(other), UpgradeName(other.UpgradeName), Cost(other.Cost) {}

void UpgradeButton::Awake() {
    conVar = &Config::Settings::Instance().getConVar<Config::ConVarBool>(UpgradeName);
    if (conVar->getBool()) {
        // Bought in an earlier run: the offer never shows again.
        if (Engine::GameObject* panel = gameObject().parent()) Engine::Destroy(panel);
        // No listener or subscription is made on this path, and button stays null.
        return;
    }
    button = GetComponent<Engine::Button>();
    if (!button) throw std::logic_error("UpgradeButton '" + UpgradeName + "' has no button");
    button->onClick.AddListener([this] { BuyUpgrade(); });
    // The subscription reports later changes only, so the starting state comes from the account.
    if (Gold() < static_cast<float>(Cost)) button->interactable(false);
    // The registry has no "player_gems"; the gold count is kept as "player_gold", written on every change.
    goldChanged = Config::Settings::Instance().getConVar(GoldKey).OnValueChange.Subscribe(
        [this](Config::ConVar& cvar, const Config::Value& oldValue, const Config::Value& newValue) {
            GemsChanged(cvar, oldValue, newValue);
        });
}

void UpgradeButton::OnDestroy() {
    goldChanged.Reset();
}

float UpgradeButton::Gold() {
    return Player::PlayerAccount::Loaded("an upgrade button").Gold();
}

void UpgradeButton::GemsChanged(Config::ConVar&, const Config::Value&, const Config::Value& newValue) {
    if (!button) return;
    // A value that is not a float gives null here and disables the button.
    const float* gold = std::get_if<float>(&newValue);
    button->interactable(gold && *gold >= static_cast<float>(Cost));
}

void UpgradeButton::BuyUpgrade() {
    Player::PlayerAccount& account = Player::PlayerAccount::Loaded("an upgrade purchase");
    // Checked again at the click, whatever the button shows. Writing the test as a negated >= also
    // refuses a NaN balance.
    if (!conVar || conVar->getBool() || !(account.Gold() >= static_cast<float>(Cost))) return;
    account.SubstractGold(static_cast<float>(Cost), Player::ItemType::Upgrades, "Upgrade: " + UpgradeName);
    conVar->setValue(Config::Value{true});
    goldChanged.Reset();
    if (Engine::GameObject* panel = gameObject().parent()) Engine::Destroy(panel);
}
