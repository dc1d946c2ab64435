/*
 * Builds the shop, research and shell windows and the toolbar that opens them. The list
 * `windows.toolbar` links the steps: BuildWindows starts it, BuildShellWindows appends to it, and
 * BuildToolbar turns its entries into buttons from left to right. BuildToolbar therefore has to
 * run last, as entries added later get no button. Buttons and close handlers look up the UIManager
 * when tapped, so all of this can be built before the manager exists.
 */
#include <algorithm>

#include "ads/BannerPosition.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "shop/screen/ShopWindowBuilder.h"
#include "tokens/screen/TokensWindowBuilder.h"
#include "ui/audio/ClickSound.h"
#include "ui/helpers/ShowTutorialAnim.h"
#include "ui/helpers/TutorialConVars.h"
#include "ui/kit/Kit.h"
#include "ui/navigation/GoBackOnTap.h"
#include "ui/navigation/HideToolbar.h"
#include "ui/navigation/Toolbar.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

// Builds one toolbar slot: the pressable face fills y 20 to 84 and the caption sits below it in y
// 0 to 20. The badge and the pointer are optional extras switched on by the entry. `center` is in
// toolbar coordinates, while everything inside is placed relative to the slot.
void OpenButton(Engine::GameObject& toolbar, const ToolbarEntry& entry, Engine::Vector2 center, float width,
                Engine::AudioSource* click) {
    Engine::GameObject& slot = Kit::Place(toolbar, entry.name, center, {width, 88});
    Engine::GameObject& face = Kit::Place(slot, "Button", {width / 2, 52}, {64, 64});
    Kit::Card(face, Kit::Sprites::ToolbarButton);
    Kit::Picture(Kit::Place(face, "Icon", {32, 32}, {48, 48}), entry.icon);
    Engine::Button& button = Kit::PressButton(face, click);
    Kit::Label(Kit::Place(slot, "Caption", {width / 2, 10}, {width - 4, 20}), entry.caption, Kit::Type::Caption,
               Kit::Palette::TextOnDark);
    if (entry.badge) {
        // Over the button's top-right corner, where it does not hide the icon.
        Engine::GameObject& badge = Kit::Place(slot, "Badge", {width / 2 + 30, 80}, {28, 28});
        Kit::Icon(badge, "sprites/ui/badge");
        // The badge starts hidden, so something else has to switch it on.
        badge.SetActive(false);
    }
    if (entry.pointer) {
        // Above the slot's top edge, pointing down at the button; it shows itself once the player has
        // levelled past the first steps and goes for good with their first bought skin.
        Engine::GameObject& hint = Kit::Place(slot, "Pointer", {0, 40}, {40, 60}, Kit::Anchor::top);
        Kit::Picture(hint, "sprites/ui/hint_arrow");
        hint.AddComponent<Engine::Animator>().runtimeAnimatorController(
            Engine::Resources::LoadAnimatorController("anim/main/SkinsHint"));
        // The toolbar wakes before the startup windows that otherwise register what the hint reads.
        Helpers::UI::TutorialConVars::Register();
        hint.AddComponent<ShowTutorialAnim>();
    }
    // The window pointer is copied out so that the listener does not hold a reference to the
    // entry, whose list may be gone by the time of a tap.
    Engine::GameObject* window = entry.window;
    // An entry without a window still shows its picture and caption, but cannot be pressed.
    if (window == nullptr) {
        button.interactable(false);
        return;
    }
    button.onClick.AddListener([window] {
        if (auto* navigation = Helpers::UI::UIManager::Instance()) navigation->GoToScreen(*window);
    });
}

} // namespace

// Gives a finished window its shared behaviour: the toolbar hides, the close button clicks, and
// both the close button and the scrim lead out. `goes` affects the close button only; a tap on the
// scrim goes back whichever value is passed.
void MakeWindow(Engine::GameObject& window, Engine::Button& close, Engine::AudioSource* click, CloseGoes goes) {
    window.AddComponent<Helpers::UI::HideToolbar>();
    // A tap on the dimmed area beside the panel goes back.
    if (Engine::GameObject* scrim = window.Find("Scrim")) {
        if (auto* shade = scrim->GetComponent<Engine::Image>()) shade->raycastTarget(true);
        scrim->AddComponent<Helpers::UI::GoBackOnTap>();
    }
    close.gameObject().AddComponent<Helpers::Audio::ClickSound>().Source = click;
    close.onClick.AddListener([goes] {
        auto* navigation = Helpers::UI::UIManager::Instance();
        if (navigation == nullptr) return;
        if (goes == CloseGoes::Back)
            navigation->GoBack();
        else
            navigation->CloseWindow();
    });
}

// Builds the two catalogue windows at the same tuned centre and size, then starts the toolbar list
// with them. The entries set only name, icon, caption and window, leaving badge and pointer at
// their defaults.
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

    Windows windows;
    windows.shop = &shop.Window;
    windows.research = &research.Window;
    windows.toolbar.push_back({"Shop", "sprites/ui/icons/shop", "Shop", &shop.Window});
    windows.toolbar.push_back({"Research", "sprites/ui/icons/research", "Research", &research.Window});
    return windows;
}

// Adds to a Windows that BuildWindows has already filled, which puts Boosts and Settings to the
// right of Shop and Research. The rating window gets no toolbar entry.
void BuildShellWindows(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click,
                       Windows& windows, Promo::PromoCodes& promoCodes) {
    windows.boost = &BuildBoostWindow(canvas, tuning, click);
    windows.rateApp = &BuildRateApp(canvas, click);
    windows.settings = &BuildSettingsWindow(canvas, click, promoCodes);
    windows.toolbar.push_back({"Boosts", "sprites/icons/boost_time", "Boosts", windows.boost});
    windows.toolbar.push_back({"Settings", "sprites/ui/icons/settings", "Settings", windows.settings});
}

void BuildToolbar(Engine::GameObject& canvas, const Tuning& tuning, const Windows& windows,
                  Engine::AudioSource* click) {
    const float height = tuning.layout.ToolbarHeight;
    Engine::GameObject& toolbar = Kit::Place(canvas, "Toolbar", {320, height / 2}, {640, height});
    // Held by its bottom edge at the middle, so a banner can lift it by an offset from the bottom.
    Engine::RectTransform& bar = toolbar.rectTransform();
    // Both anchors are the same point, so the bar keeps its size when the canvas changes. The zero
    // position has to follow the pivot change: only then does it mean that the bar's bottom edge
    // rests on the canvas's bottom edge.
    bar.anchorMin({0.5f, 0});
    bar.anchorMax({0.5f, 0});
    bar.pivot({0.5f, 0});
    bar.anchoredPosition({0, 0});
    Kit::Card(toolbar, "sprites/ui/toolbar_background", Kit::Taps::Stop);
    // The tuned spacing while it fits; more buttons share the width evenly.
    const auto count = static_cast<float>(windows.toolbar.size());
    // The test for zero avoids dividing by an empty list. With four buttons the limit is 160, so a
    // tuned spacing of 140 is kept; with eight the limit is 80 and replaces it. Beyond ten buttons
    // the spacing falls under 64 and the faces begin to overlap.
    const float spacing = count > 0 ? std::min(tuning.layout.ToolbarButtonSpacing, 640 / count) : 0;
    const float width = std::min(96.0f, spacing);
    // Centres the row on x = 320. Four buttons at a spacing of 140 start at 320 - 140 * 3 / 2 =
    // 110 and follow at 250, 390 and 530.
    float x = 320 - spacing * (count - 1) / 2;
    for (const ToolbarEntry& entry : windows.toolbar) {
        OpenButton(toolbar, entry, {x, height / 2}, width, click);
        x += spacing;
    }
    toolbar.AddComponent<Helpers::UI::Toolbar>();
    toolbar.AddComponent<BannerPosition>();
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
