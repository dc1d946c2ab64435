#include "ads/BannerPosition.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "shop/screen/ShopWindowBuilder.h"
#include "tokens/screen/TokensWindowBuilder.h"
#include "ui/audio/ClickSound.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/GoBackOnTap.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/Toolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

/// A window of the stack: modal, so the toolbar goes while it is up, its close button closes it, and a tap on
/// the dimmed area beside it goes back.
void MakeWindow(Engine::GameObject& window, Engine::Button& close, Engine::AudioSource* click) {
    window.AddComponent<Helpers::UI::HideToolbar>();
    if (Engine::GameObject* scrim = window.Find("Scrim")) {
        if (auto* shade = scrim->GetComponent<Engine::Image>()) shade->raycastTarget(true);
        scrim->AddComponent<Helpers::UI::GoBackOnTap>();
    }
    close.gameObject().AddComponent<Helpers::Audio::ClickSound>().Source = click;
    close.onClick.AddListener([] {
        if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->CloseWindow();
    });
}

void OpenButton(Engine::GameObject& toolbar, std::string name, Engine::Vector2 center, std::string_view icon,
                std::string caption, Engine::GameObject* window, Engine::AudioSource* click) {
    Engine::GameObject& slot = Kit::Place(toolbar, std::move(name), center, {96, 88});
    Engine::GameObject& face = Kit::Place(slot, "Button", {48, 52}, {64, 64});
    Kit::Card(face, Kit::Sprites::ToolbarButton);
    Kit::Picture(Kit::Place(face, "Icon", {32, 32}, {48, 48}), icon);
    Engine::Button& button = Kit::PressButton(face, click);
    Kit::Label(Kit::Place(slot, "Caption", {48, 10}, {96, 20}), std::move(caption), Kit::Type::Caption,
               Kit::Palette::TextOnDark);
    if (window == nullptr) {
        button.interactable(false);
        return;
    }
    button.onClick.AddListener([window] {
        if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoToScreen(*window);
    });
}

} // namespace

Windows BuildWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click) {
    Shop::ShopWindowLayout shopLayout;
    shopLayout.PanelCenter = tuning.layout.WindowCenter;
    shopLayout.PanelSize = tuning.layout.WindowSize;
    Shop::ShopWindow shop = Shop::BuildShopWindow(canvas, shopLayout);
    MakeWindow(shop.Window, shop.CloseButton, click);

    Tokens::TokensWindowLayout researchLayout;
    researchLayout.PanelCenter = tuning.layout.WindowCenter;
    researchLayout.PanelSize = tuning.layout.WindowSize;
    Tokens::TokensWindow research = Tokens::BuildTokensWindow(canvas, researchLayout);
    MakeWindow(research.Window, research.CloseButton, click);

    return {&shop.Window, &research.Window};
}

void BuildToolbar(Engine::GameObject& canvas, const Tuning& tuning, const Windows& windows,
                  Engine::AudioSource* click) {
    const float height = tuning.layout.ToolbarHeight;
    Engine::GameObject& toolbar = Kit::Place(canvas, "Toolbar", {320, height / 2}, {640, height});
    // Held by its bottom edge at the middle, so a banner can lift it by an offset from the bottom.
    Engine::RectTransform& bar = toolbar.rectTransform();
    bar.anchorMin({0.5f, 0});
    bar.anchorMax({0.5f, 0});
    bar.pivot({0.5f, 0});
    bar.anchoredPosition({0, 0});
    Kit::Card(toolbar, "sprites/ui/toolbar_background", Kit::Taps::Stop);
    const float spacing = tuning.layout.ToolbarButtonSpacing;
    OpenButton(toolbar, "Shop", {320 - spacing / 2, height / 2}, "sprites/ui/icons/shop", "Shop", windows.shop, click);
    OpenButton(toolbar, "Research", {320 + spacing / 2, height / 2}, "sprites/ui/icons/research", "Research",
               windows.research, click);
    toolbar.AddComponent<Helpers::UI::Toolbar>();
    toolbar.AddComponent<BannerPosition>();
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
