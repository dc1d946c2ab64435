/*
 * Sets up two scenes for screenshots, one with the shop open and one with the research window
 * open. Both go through BuildScene, which resets the shared managers and settings before it
 * creates any object, so a picture doesn't depend on what ran earlier in the process. Each then
 * changes the game state through the managers and the account, and shows its window last, when the
 * state is complete.
 */
#include "screens/ScreensScene.h"

#include "config/Settings.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "persistence/SQLConnection.h"
#include "player/PlayerAccount.h"
#include "shop/UpgradeManagement.h"
#include "shop/screen/ShopWindowBuilder.h"
#include "tokens/TokensManagement.h"
#include "tokens/screen/TokensWindowBuilder.h"
#include "ui/helpers/ErrorCanvas.h"

namespace Quorlan::Tapstride::Screens::Testing {

namespace {

// The account is a reference to a component that the scene owns, so it is valid only as long as
// that scene.
struct Built {
    Player::PlayerAccount& account;
    Shop::ShopWindow shop;
    Tokens::TokensWindow research;
};

Built BuildScene() {
    Tokens::TokensManagement::ResetInstance();
    Shop::UpgradeManagement::ResetInstance();
    SQL::SQLConnection::ResetInstance();
    Config::Settings::Instance().LoadDefaults();

    Engine::Scene& scene = Engine::SceneManager::CreateScene("Screens");
    scene.CreateRoot("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::GameObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& background = canvas.AddChild("Background");
    // Anchors in opposite corners with no extra size stretch the background over the whole canvas.
    background.rectTransform().anchorMin({0, 0});
    background.rectTransform().anchorMax({1, 1});
    background.rectTransform().sizeDelta({0, 0});
    background.AddComponent<Engine::Image>().sprite(Engine::Resources::LoadSprite("sprites/background"));

    auto& account = scene.CreateRoot("Account").AddComponent<Player::PlayerAccount>();
    Built built{account, Shop::BuildShopWindow(canvas), Tokens::BuildTokensWindow(canvas)};
    Helpers::UI::ErrorCanvas::Create(scene);
    return built;
}

// Raises the counts directly, without paying.
void Own(const char* codeName, int count) {
    for (int i = 0; i < count; ++i)
        (void)Shop::UpgradeManagement::Instance().IncreamentUpgrade(codeName);
}

} // namespace

void BuildShopScene() {
    Built built = BuildScene();
    Own("lace_stand", 30);
    Own("shoe_shine", 12);
    Own("insole_lab", 3);
    Tokens::TokensManagement& research = Tokens::TokensManagement::Instance();
    // Each round pays for one level and completes it at once, which leaves the first upgrade at
    // level 2.
    for (int level = 0; level < 2; ++level) {
        built.account.Cash(research.GetCostForToken("lace_stand"));
        research.StartUpgrade("lace_stand");
        research.CheckUpgrades();
        research.SkipToken();
    }
    Shop::UpgradeManagement::Instance().RecalculateProfits();
    // Set after the researches, which spend cash, so the rows are drawn against exactly this
    // balance.
    built.account.Cash(25000);
    built.shop.Window.SetActive(true);
}

void BuildResearchScene() {
    Built built = BuildScene();
    built.account.Cash(Tokens::TokensManagement::Instance().GetCostForToken("lace_stand"));
    built.account.AddGold(20, Player::ItemType::Other, "test");
    built.research.Window.SetActive(true);
}

} // namespace Quorlan::Tapstride::Screens::Testing
