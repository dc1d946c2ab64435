#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/MinigamesManager.h"
#include "minigames/roulette/RouletteGameManager.h"
#include "scenes/main/MainSceneParts.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

/// The gold bars flying off the pointer when the wheel stops.
Engine::ParticleSettings PrizeBurst() {
    Engine::ParticleSettings burst;
    burst.maxParticles = 40;
    burst.startLifetime = {0.8f, 1.1f};
    burst.startSpeed = {300, 480};
    burst.direction = 90;
    burst.spread = 150;
    burst.gravity = 900;
    burst.startSize = {40, 56};
    burst.endSizeScale = 0.6f;
    burst.startRotation = {-30, 30};
    burst.rotationSpeed = {-360, 360};
    burst.endColor = {1, 1, 1, 0};
    return burst;
}

/// A labelled round button on the main screen that opens a minigame.
void EntryButton(Engine::GameObject& parent, std::string name, Engine::Vector2 center, std::string_view icon,
                 std::string caption, Engine::GameObject& game, Engine::AudioSource* click) {
    Engine::GameObject& slot = Kit::Place(parent, std::move(name), center, {96, 92});
    Engine::GameObject& face = Kit::Place(slot, "Button", {48, 56}, {64, 64});
    Kit::Card(face, Kit::Sprites::ToolbarButton);
    Kit::Icon(Kit::Place(face, "Icon", {32, 32}, {46, 46}), icon);
    Engine::Button& button = Kit::PressButton(face, click);
    Kit::Label(Kit::Place(slot, "Caption", {48, 12}, {96, 22}), std::move(caption), Kit::Type::Caption,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::GameObject* target = &game;
    button.onClick.AddListener([target] {
        if (auto* manager = Quorlan::Minigames::MinigamesManager::Instance()) manager->RunGame(*target);
    });
}

Engine::GameObject& BuildRoulette(Engine::GameObject& canvas, Engine::AudioSource* click) {
    Engine::GameObject& root = Kit::Fill(canvas, "Roulette");
    Kit::Picture(Kit::Fill(root, "Background"), "sprites/background", Kit::Taps::Stop);
    Kit::Label(Kit::Place(root, "Title", {0, -110}, {440, 56}, Kit::Anchor::top), "Lucky Wheel", Kit::Type::Title,
               Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::Text& gold = Kit::Counter(root, "Gold", {-80, -38}, 120, "sprites/icons/gold_bar", Kit::Palette::TextOnDark,
                                      Kit::Anchor::topRight);

    Engine::GameObject& back = Kit::Place(root, "Back", {80, -38}, {128, 56}, Kit::Anchor::topLeft);
    Engine::Button& backButton = Kit::SecondaryButton(back, click);
    Kit::Label(Kit::Fill(back, "Label", {.bottom = 6}), "Back", Kit::Type::Body, Kit::Palette::Navy,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

    Engine::GameObject& wheel = Kit::Place(root, "Wheel", {320, 530}, {480, 480});
    Kit::Picture(wheel, "sprites/minigames/roulette/wheel");
    Engine::GameObject& pointer = Kit::Place(root, "Pointer", {320, 784}, {64, 84});
    Kit::Picture(pointer, "sprites/minigames/roulette/pointer");
    Engine::GameObject& burst = Kit::Place(root, "Burst", {320, 752}, {64, 46});
    auto& particles = burst.AddComponent<Engine::ParticleSystem>();
    particles.settings(PrizeBurst());
    particles.sprite(Engine::Resources::LoadSprite("sprites/icons/gold_bar_128"));

    // The odds as the wheel draws them: five prizes at about one in five; the second 10 is on the wheel
    // for the look of it and never comes up.
    Kit::Label(Kit::Place(root, "Odds", {320, 262}, {560, 52}),
               "Wins 30, 20, 5, 10 or 5 gold bars, each about 1 in 5.\nThe second 10 is never drawn.",
               Kit::Type::Small, Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter);

    Engine::GameObject& spin = Kit::Place(root, "Spin", {320, 170}, {280, 96});
    Engine::Button& spinButton = Kit::PrimaryButton(spin, click);
    Kit::Label(Kit::Place(spin, "Label", {104, 52}, {150, 60}), "SPIN", Kit::Type::Title, Kit::Palette::TextOnDark,
               Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::GameObject& goldBadge = Kit::Place(spin, "GoldImage", {220, 52}, {100, 52});
    Kit::Card(goldBadge, Kit::Sprites::CounterPill);
    Kit::Icon(Kit::Place(goldBadge, "Icon", {26, 26}, {34, 34}), "sprites/icons/gold_bar");
    Engine::Text& cost = Kit::Label(Kit::Place(goldBadge, "Cost", {68, 26}, {48, 40}), "", Kit::Type::Number,
                                    Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);
    Engine::GameObject& adBadge = Kit::Place(spin, "AdImage", {220, 52}, {100, 52});
    Kit::Card(adBadge, Kit::Sprites::CounterPill);
    Kit::Icon(Kit::Place(adBadge, "Icon", {50, 26}, {40, 40}), "sprites/icons/advert");

    auto& manager = root.AddComponent<Minigames::Roulette::RouletteGameManager>();
    manager.BackToGame = &backButton;
    manager.Spin = &spinButton;
    manager.GoldImage = &goldBadge;
    manager.AdImage = &adBadge;
    manager.GoldCount = &gold;
    manager.wheel = &wheel.rectTransform();
    manager.particle = &particles;
    cost.text(std::to_string(manager.Cost));
    return root;
}

} // namespace

MinigameScreens BuildMinigames(Engine::Scene& scene, Engine::GameObject& mainCanvas, Engine::AudioSource* click) {
    Engine::GameObject& canvas = scene.CreateRoot("CanvasMinigames");
    canvas.AddComponent<Engine::Canvas>();
    MinigameScreens games;
    games.roulette = &BuildRoulette(canvas, click);
    games.roulette->SetActive(false);

    auto& manager = scene.CreateRoot("MinigamesManager").AddComponent<Quorlan::Minigames::MinigamesManager>();
    manager.GameCanvases = {&mainCanvas};
    manager.Canvas = &canvas;
    canvas.SetActive(false);
    return games;
}

void BuildMinigameEntries(Engine::GameObject& mainCanvas, const MinigameScreens& games, Engine::AudioSource* click) {
    Engine::GameObject& entries = Kit::Place(mainCanvas, "Minigames", {60, -250}, {96, 200}, Kit::Anchor::topLeft);
    EntryButton(entries, "Roulette", {48, 150}, "sprites/minigames/roulette/wheel", "Wheel", *games.roulette, click);
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
