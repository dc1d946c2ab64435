#include "ads/network/AdsManagement.h"
#include "ads/network/AdvertOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

// Darker than a window's scrim: an advert has the whole screen.
constexpr Engine::Color Scrim = Kit::Hex(0x000000, 0.6f);
constexpr Engine::Color BannerColor = Kit::Hex(0x1B1F2A);

/// The full-screen card an advert plays in: a shade over the game, the white panel with its heading,
/// the advertiser's picture, a line of text, the countdown and the close button.
void BuildCard(Engine::GameObject& root, Ads::Network::AdvertOverlay& overlay, Engine::AudioSource* click) {
    Engine::GameObject& shade = Kit::Fill(root, "Advert");
    auto& scrim = shade.AddComponent<Engine::Image>();
    scrim.color(Scrim);
    scrim.raycastTarget(true); // the game below gets no tap while an advert plays
    overlay.Overlay = &shade;

    Engine::GameObject& card = Kit::Place(shade, "Card", {320, 500}, {540, 660});
    Kit::Card(card, Kit::Sprites::Panel, Kit::Taps::Stop);

    Engine::GameObject& tag = Kit::Place(card, "Tag", {70, 620}, {84, 36});
    Kit::Card(tag, Kit::Sprites::Primary);
    Kit::Label(Kit::Fill(tag, "Text"), "AD", 18, Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter,
                   Kit::Weight::Bold);

    overlay.Heading = &Kit::Label(Kit::Place(card, "Heading", {270, 560}, {460, 48}), "Advert", 36,
                                      Kit::Palette::TextOnLight, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::GameObject& stage = Kit::Place(card, "Stage", {270, 370}, {440, 280});
    Kit::Card(stage, "sprites/background");
    Kit::Icon(Kit::Place(stage, "Product", {220, 150}, {200, 200}), "sprites/icons/advert");
    Kit::Label(Kit::Place(stage, "Slogan", {220, 28}, {420, 36}), "Laces that never let go", 22,
                   Kit::Palette::TextOnDark);
    overlay.Message = &Kit::Label(Kit::Place(card, "Message", {270, 190}, {480, 40}), "", 24,
                                      Kit::Palette::TextOnLight);
    overlay.Countdown =
        &Kit::Label(Kit::Place(card, "Countdown", {270, 140}, {480, 36}), "", 24, Kit::Palette::TextMuted);

    Engine::GameObject& close = Kit::Place(card, "Close", {270, 64}, {220, 72});
    Kit::Card(close, Kit::Sprites::Primary);
    overlay.CloseButton = &Kit::PressButton(close, click);
    overlay.CloseLabel = &Kit::Label(Kit::Fill(close, "Label"), "Close", 26, Kit::Palette::TextOnDark,
                                         Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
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
    Kit::Icon(Kit::Place(banner, "Icon", {48, 45}, {56, 56}), "sprites/icons/advert");
    Engine::GameObject& text = Kit::Fill(banner, "Text");
    text.rectTransform().anchoredPosition({40, 0});
    Kit::Label(text, "Sponsored  ·  Fresh kicks, half price today", 20, Kit::Palette::TextOnDark);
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
