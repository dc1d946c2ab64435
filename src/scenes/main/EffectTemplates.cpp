#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "tapping/MicroShoeEffect.h"
#include "tapping/OneKebabPoint.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

namespace {

/// A little sneaker (or gold bar) thrown up from the finger, spinning, falling and fading.
Engine::ParticleSettings Burst(float size) {
    Engine::ParticleSettings burst;
    burst.maxParticles = 40;
    burst.startLifetime = {0.7f, 0.9f};
    burst.startSpeed = {260, 420};
    burst.direction = 90;
    burst.spread = 110;
    burst.gravity = 900;
    burst.startSize = {size * 0.8f, size};
    burst.endSizeScale = 0.6f;
    burst.startRotation = {-30, 30};
    burst.rotationSpeed = {-360, 360};
    burst.endColor = {1, 1, 1, 0};
    return burst;
}

std::unique_ptr<Engine::GameObject> TapEffect() {
    // One object serves every burst: it stays where the last tap put it and only emits, so it neither flies
    // nor hides by itself; the particles live in canvas space and outlast its moves.
    auto effect = std::make_unique<Engine::GameObject>("TapEffect");
    effect->rectTransform().sizeDelta({64, 46});
    auto& shoes = effect->AddComponent<Engine::ParticleSystem>();
    shoes.settings(Burst(56));
    shoes.sprite(Engine::Resources::LoadSprite("sprites/effects/micro_shoe"));
    Engine::GameObject& gold = effect->AddChild("Gold");
    gold.rectTransform().sizeDelta({64, 46});
    auto& bars = gold.AddComponent<Engine::ParticleSystem>();
    bars.settings(Burst(64));
    bars.sprite(Engine::Resources::LoadSprite("sprites/icons/gold_bar_128"));
    effect->AddComponent<MicroShoeEffect>().OnlyDisable = true;
    return effect;
}

std::unique_ptr<Engine::GameObject> TapText(const Tuning& tuning) {
    auto text = std::make_unique<Engine::GameObject>("TapText");
    text->rectTransform().sizeDelta({220, 44});
    Kit::Label(*text, "", Kit::Type::TapText, Kit::Palette::TextOnDark, Engine::TextAnchor::MiddleCenter,
               Kit::Weight::Bold);
    Kit::Outlined(*text, 2);
    auto& rise = text->AddComponent<OneKebabPoint>();
    rise.distance = tuning.tapText.distance;
    rise.speed = tuning.tapText.speed;
    return text;
}

std::unique_ptr<Engine::GameObject> Brush() {
    auto brush = std::make_unique<Engine::GameObject>("Brush");
    Engine::RectTransform& rect = brush->rectTransform();
    rect.sizeDelta({96, 96});
    // The bristles' centre (48, 80 from the top-left) is the point that follows the finger.
    rect.pivot({0.5f, 16.0f / 96.0f});
    Kit::Picture(*brush, "sprites/ui/brush");
    return brush;
}

} // namespace

void RegisterTemplates(const Tuning& tuning) {
    Engine::Resources::RegisterTemplate(std::string(TapEffectTemplate), TapEffect());
    Engine::Resources::RegisterTemplate(std::string(TapTextTemplate), TapText(tuning));
    Engine::Resources::RegisterTemplate(std::string(BrushTemplate), Brush());
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
