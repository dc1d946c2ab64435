#include "ads/network/AdsManagement.h"
#include "ads/network/AdvertOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Widgets.h"
#include "scenes/main/MainSceneParts.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

constexpr Engine::Color Scrim = Widgets::Hex(0x000000, 0.6f);
constexpr Engine::Color Muted = Widgets::Hex(0x6B7385);
constexpr Engine::Color BannerColor = Widgets::Hex(0x1B1F2A);

/// The full-screen card an advert plays in: a shade over the game, the white panel with its heading,
/// the advertiser's picture, a line of text, the countdown and the close button.
void BuildCard(Engine::GameObject& root, Ads::Network::AdvertOverlay& overlay, Engine::AudioSource* click) {
    Engine::GameObject& shade = Widgets::Fill(root, "Advert");
    auto& scrim = shade.AddComponent<Engine::Image>();
    scrim.color(Scrim);
    scrim.raycastTarget(true); // the game below gets no tap while an advert plays
    overlay.Overlay = &shade;

    Engine::GameObject& card = Widgets::Box(shade, "Card", {320, 500}, {540, 660});
    Widgets::Picture(card, "sprites/ui/panel", true, true);

    Engine::GameObject& tag = Widgets::Box(card, "Tag", {70, 620}, {84, 36});
    Widgets::Picture(tag, "sprites/ui/button_primary", true);
    Widgets::Label(Widgets::Fill(tag, "Text"), "AD", 18, Widgets::TextOnDark, Engine::TextAnchor::MiddleCenter,
                   Widgets::Weight::Bold);

    overlay.Heading = &Widgets::Label(Widgets::Box(card, "Heading", {270, 560}, {460, 48}), "Advert", 36,
                                      Widgets::TextOnLight, Engine::TextAnchor::MiddleCenter, Widgets::Weight::Bold);
    Engine::GameObject& stage = Widgets::Box(card, "Stage", {270, 370}, {440, 280});
    Widgets::Picture(stage, "sprites/background", true);
    Widgets::Picture(Widgets::Box(stage, "Product", {220, 150}, {200, 200}), "sprites/icons/advert");
    Widgets::Label(Widgets::Box(stage, "Slogan", {220, 28}, {420, 36}), "Laces that never let go", 22,
                   Widgets::TextOnDark);
    overlay.Message = &Widgets::Label(Widgets::Box(card, "Message", {270, 190}, {480, 40}), "", 24,
                                      Widgets::TextOnLight);
    overlay.Countdown =
        &Widgets::Label(Widgets::Box(card, "Countdown", {270, 140}, {480, 36}), "", 24, Muted);

    Engine::GameObject& close = Widgets::Box(card, "Close", {270, 64}, {220, 72});
    Widgets::Picture(close, "sprites/ui/button_primary", true);
    overlay.CloseButton = &Widgets::PressButton(close, click);
    overlay.CloseLabel = &Widgets::Label(Widgets::Fill(close, "Label"), "Close", 26, Widgets::TextOnDark,
                                         Engine::TextAnchor::MiddleCenter, Widgets::Weight::Bold);
}

/// The banner strip across the bottom edge, hidden until the network shows a banner.
void BuildBanner(Engine::GameObject& root, Ads::Network::AdvertOverlay& overlay) {
    Engine::GameObject& banner = root.AddChild("Banner");
    Engine::RectTransform& strip = banner.rectTransform();
    strip.anchorMin({0, 0});
    strip.anchorMax({1, 0});
    strip.pivot({0.5f, 0});
    strip.anchoredPosition({0, 0});
    strip.sizeDelta({0, 90});
    auto& background = banner.AddComponent<Engine::Image>();
    background.color(BannerColor);
    background.raycastTarget(true);
    Widgets::Picture(Widgets::Box(banner, "Icon", {48, 45}, {56, 56}), "sprites/icons/advert");
    Engine::GameObject& text = Widgets::Fill(banner, "Text");
    text.rectTransform().anchoredPosition({40, 0});
    Widgets::Label(text, "Sponsored  ·  Fresh kicks, half price today", 20, Widgets::TextOnDark);
    banner.SetActive(false);
    overlay.Banner = &banner;
}

} // namespace

void BuildAdverts(Engine::Scene& scene, Engine::AudioSource* click) {
    // Kept across scene loads by the facade itself, and drawn over everything else.
    Engine::GameObject& root = scene.CreateRoot("Ads");
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Ads::Network::AdsManagement>();
    auto& overlay = root.AddComponent<Ads::Network::AdvertOverlay>();
    BuildBanner(root, overlay);
    BuildCard(root, overlay, click);
    overlay.Overlay->SetActive(false);
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
