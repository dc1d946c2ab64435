#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Rect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/cleaning/ClearShoe.h"
#include "minigames/cleaning/DirtCreator.h"
#include "tapping/ComboBar.h"
#include "tapping/MainKebab.h"
#include "tapping/MicroShoeEffect.h"
#include "tapping/OneKebabPoint.h"

/// The main screen's tapping corner built as the scene builder will build it, for the tests and the tap
/// benchmark: each piece gets its editor fields before it becomes active.
namespace Quorlan::Tapstride::Testing::TapScene {

inline constexpr Engine::Rect SneakerRect{140, 398, 360, 260};
inline constexpr Engine::Rect ComboRect{120, 300, 400, 100};

/// A UI object under `parent` whose rect is `at` in its parent's coordinates.
inline Engine::GameObject& Element(Engine::GameObject& parent, const std::string& name, Engine::Rect at) {
    Engine::GameObject& object = parent.AddChild(name);
    Engine::RectTransform& rect = object.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.pivot({0, 0});
    rect.anchoredPosition(at.position());
    rect.sizeDelta(at.size());
    return object;
}

/// The burst: a body thrown by its own push, a shoe particle system on the root and the gold one on the
/// picture below it. Without gravity a test sees the push alone.
inline std::unique_ptr<Engine::GameObject> TapEffectTemplate(float gravityScale) {
    auto effect = std::make_unique<Engine::GameObject>("TapEffect");
    effect->rectTransform().sizeDelta({64, 46});
    effect->AddComponent<Engine::Rigidbody2D>().gravityScale(gravityScale);
    effect->AddComponent<Engine::ParticleSystem>();
    Engine::GameObject& picture = effect->AddChild("Picture");
    picture.AddComponent<Engine::Image>().raycastTarget(false);
    picture.AddComponent<Engine::ParticleSystem>();
    effect->AddComponent<MicroShoeEffect>();
    return effect;
}

inline std::unique_ptr<Engine::GameObject> TapTextTemplate() {
    auto text = std::make_unique<Engine::GameObject>("TapText");
    text->rectTransform().sizeDelta({200, 40});
    Engine::Text& label = text->AddComponent<Engine::Text>();
    label.raycastTarget(false);
    label.fontSize(34);
    text->AddComponent<OneKebabPoint>();
    return text;
}

inline std::unique_ptr<Engine::GameObject> BrushTemplate() {
    auto brush = std::make_unique<Engine::GameObject>("Brush");
    brush->rectTransform().sizeDelta({96, 96});
    brush->AddComponent<Engine::Image>().raycastTarget(false);
    return brush;
}

/// The sneaker: its picture (with the tap animation) first, then the dirt overlay.
inline MainKebab& BuildSneaker(Engine::GameObject& canvas, const Engine::GameObject& tapEffect,
                               const Engine::GameObject& tapText, int maxChance) {
    Engine::GameObject& sneaker = Element(canvas, "Sneaker", SneakerRect);
    sneaker.SetActive(false);
    const Engine::Rect whole{0, 0, SneakerRect.width, SneakerRect.height};
    Engine::GameObject& picture = Element(sneaker, "Picture", whole);
    picture.AddComponent<Engine::Image>();
    picture.AddComponent<Engine::Animator>().runtimeAnimatorController(
        Engine::Resources::LoadAnimatorController("anim/tapping/MainKebab"));
    Engine::GameObject& overlay = Element(sneaker, "Dirt", whole);
    overlay.AddComponent<Engine::Image>().raycastTarget(false);
    overlay.AddComponent<DirtCreator>();
    MainKebab& kebab = sneaker.AddComponent<MainKebab>();
    kebab.TapEffectTemplate = &tapEffect;
    kebab.TapTextTemplate = &tapText;
    kebab.MaxChance = maxChance;
    sneaker.SetActive(true);
    return kebab;
}

/// The combo bar with its fill, soap button, hints and the brush component beside it.
inline ComboBar& BuildComboBar(Engine::GameObject& canvas, const Engine::GameObject* brush, float maxClickToCombo,
                               float comboTime) {
    Engine::GameObject& bar = Element(canvas, "Combo", ComboRect);
    bar.SetActive(false);
    Engine::Image& fill = Element(bar, "Fill", {0, 30, 280, 24}).AddComponent<Engine::Image>();
    fill.type(Engine::Image::Type::Filled);
    fill.fillAmount(0);
    Engine::GameObject& soap = Element(bar, "SoapButton", {300, 0, 96, 96});
    soap.AddComponent<Engine::Image>();
    Engine::Button& start = soap.AddComponent<Engine::Button>();
    Engine::Animator& soapAnimator = soap.AddComponent<Engine::Animator>();
    soapAnimator.runtimeAnimatorController(Engine::Resources::LoadAnimatorController("anim/tapping/SoapButton"));
    Engine::GameObject& window = Element(bar, "ComboWindow", {0, 100, 200, 80});
    window.SetActive(false);
    Engine::GameObject& arrow = Element(bar, "Arrow", {320, 100, 64, 96});
    arrow.SetActive(false);

    bar.AddComponent<ClearShoe>().BrushTemplate = brush;
    ComboBar& combo = bar.AddComponent<ComboBar>();
    combo.MaxClickToCombo = maxClickToCombo;
    combo.ComboTime = comboTime;
    combo.ComboWindow = &window;
    combo.Fillbar = &fill;
    combo.animator = &soapAnimator;
    combo.button = &start;
    combo.Arrow = &arrow;
    bar.SetActive(true);
    return combo;
}

} // namespace Quorlan::Tapstride::Testing::TapScene
