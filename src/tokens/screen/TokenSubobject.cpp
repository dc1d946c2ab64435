/*
 * Shows one level of an upgrade as reached, next or locked, and starts its research from the next
 * one. Build finds the widgets and writes the fixed price and duration, Reload sets what depends
 * on the current level, and RefreshButton only follows cash and running research. CanStart is the
 * single rule behind both the button's state and the tap.
 */
#include "tokens/screen/TokenSubobject.h"

#include <cstdio>

#include "config/TextMechanic.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "shop/ShopObject.h"
#include "tokens/TokensManagement.h"
#include "ui/kit/TemplateParts.h"

namespace Quorlan::Tapstride::Tokens {

std::string TokenSubobject::FormatDuration(std::int32_t seconds) {
    char text[32];
    // Leftover seconds are dropped, not rounded: 5400 gives "1h 30m" and 59 gives "0h 00m".
    std::snprintf(text, sizeof text, "%dh %02dm", seconds / 3600, seconds / 60 % 60);
    return text;
}

void TokenSubobject::Build(Engine::GameObject& cell, std::int32_t level, const Shop::ShopObject& upgrade) {
    Parent = &cell;
    id = level;
    shopObject = &upgrade;
    ActiveIndicator = &Kit::TemplateParts::Child(cell, 1, "ActiveIndicator");
    Overlay = &Kit::TemplateParts::Widget<Engine::Image>(cell, 2, "Overlay");
    TimeUpgrade = &Kit::TemplateParts::Widget<Engine::Text>(Overlay->gameObject(), 0, "TimeUpgrade");
    StartUpgradeButton = &Kit::TemplateParts::Widget<Engine::Button>(cell, 3, "StartUpgradeButton");
    UpgradeCost = &Kit::TemplateParts::Widget<Engine::Text>(StartUpgradeButton->gameObject(), 0, "UpgradeCost");

    TokensManagement& research = TokensManagement::Instance();
    // The button of level `id` is offered at level id - 1, and starting from there charges the price of
    // that level: the label shows what the tap will take.
    UpgradeCost->text(Config::TextMechanic::FormatText(research.GetCostForToken(upgrade.CodeName, id - 1), 3));
    StartUpgradeButton->onClick.AddListener([this] { StartUpgrade(); });
    TimeUpgrade->text(FormatDuration(research.GetFullUpdateTime(upgrade.CodeName, id)));
    Reload();
}

void TokenSubobject::Reload() {
    const std::int32_t level = TokensManagement::Instance().GetTokenLvl(shopObject->CodeName);
    // At level 2, cells 1 and 2 are marked as reached, cell 3 gets the start button, and cells 3
    // to 5 are tinted and show their duration.
    ActiveIndicator->SetActive(level >= id);
    StartUpgradeButton->gameObject().SetActive(level + 1 == id);
    const bool locked = level < id;
    Overlay->color(locked ? Disabled : Engine::Color::white());
    TimeUpgrade->gameObject().SetActive(locked);
    RefreshButton();
}

bool TokenSubobject::CanStart() const {
    const Player::PlayerAccount& account = Player::PlayerAccount::Loaded("a research cell");
    TokensManagement& research = TokensManagement::Instance();
    return research.GetTokenLvl(shopObject->CodeName) + 1 == id && !research.IsAnyUpgraded() &&
           account.Cash() >= research.GetCostForToken(shopObject->CodeName);
}

void TokenSubobject::RefreshButton() {
    // A hidden button is left alone; Reload calls this after switching the button on, so a newly
    // offered one gets its state at once.
    if (StartUpgradeButton->gameObject().activeSelf()) StartUpgradeButton->interactable(CanStart());
}

void TokenSubobject::StartUpgrade() {
    Engine::Log::Error("Try start upgrade");
    // The conditions are checked again at the tap, since cash or the running research may have
    // changed after the last refresh.
    if (!CanStart()) return;
    Engine::Log::Error("start upgrade");
    TokensManagement::Instance().StartUpgrade(shopObject->CodeName);
}

} // namespace Quorlan::Tapstride::Tokens
