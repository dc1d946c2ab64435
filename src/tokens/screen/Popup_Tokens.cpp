/*
 * Turns the upgrade catalogue into a list of research rows and keeps them, and the popup over
 * them, in step with TokensManagement. Waking builds the rows, then the popup, and subscribes last
 * to the manager's events: a start opens the popup, a completion hides it and reloads the rows.
 * Per frame only the countdown and the start buttons are refreshed; bars and level states wait for
 * a reload.
 */
#include "tokens/screen/Popup_Tokens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Tokens {

void Popup_Tokens::Awake() {
    if (!RowTemplate || !Destination) throw std::logic_error("the research screen has no row template or row parent");
    // The assignment yields its left side, so `upgrades` refers to the member copy and the rows'
    // pointers into it outlive this call.
    const std::vector<Shop::ShopObject>& upgrades = catalogue = Shop::UpgradeManagement::Instance().GetElements();
    for (const Shop::ShopObject& upgrade : upgrades) {
        Engine::GameObject& row = Engine::Instantiate(*RowTemplate, Destination);
        row.name(upgrade.CodeName);
        auto token = std::make_unique<TokenObject>();
        token->Build(row, upgrade);
        rows.push_back(std::move(token));
    }
    popup = std::make_unique<ResearchPopup>(gameObject(), CloseButton);

    Engine::RectTransform& list = Destination->rectTransform();
    list.sizeDelta({list.sizeDelta().x, static_cast<float>(rows.size()) * RowHeight});

    CheckUpgrade();
    TokensManagement& research = TokensManagement::Instance();
    newUpdateStart = research.OnNewUpdateStart.Subscribe([this] { OnNewUpdateStart(); });
    updateCompleted = research.OnUpdateCompleted.Subscribe([this] { OnUpdateCompleted(); });
}

void Popup_Tokens::OnEnable() {
    ReloadAll();
}

void Popup_Tokens::Update() {
    if (!popup) return;
    popup->Refresh();
    // Cash grows while the screen is open; the next level's button follows it.
    for (const auto& row : rows)
        for (TokenSubobject& cell : row->tokens)
            cell.RefreshButton();
}

// Both handlers capture this, so the subscriptions must not outlast the component.
void Popup_Tokens::OnDestroy() {
    newUpdateStart.Reset();
    updateCompleted.Reset();
}

void Popup_Tokens::OnNewUpdateStart() {
    CheckUpgrade();
}

void Popup_Tokens::OnUpdateCompleted() {
    if (popup) popup->Hide();
    ReloadAll();
}

void Popup_Tokens::ReloadAll() {
    for (const auto& row : rows)
        row->Reload();
}

void Popup_Tokens::CheckUpgrade() {
    TokensManagement& research = TokensManagement::Instance();
    if (!popup || !research.IsAnyUpgraded()) return;
    const std::string& code = research.GetActualUpgrade();
    const std::int32_t level = research.GetTokenLvl(code);
    popup->Show(research.GetTimestampForUpgrade(code), LevelSprite(std::max(0, level - 1)), LevelSprite(level), code);
}

const Engine::Sprite* Popup_Tokens::LevelSprite(std::int32_t level) const {
    // A negative level becomes a huge index in the cast, so the one comparison rejects both ends
    // of the range.
    const auto index = static_cast<std::size_t>(level);
    return index < Tokens.size() ? Tokens[index] : nullptr;
}

} // namespace Quorlan::Tapstride::Tokens
