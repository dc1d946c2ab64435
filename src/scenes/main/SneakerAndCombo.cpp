#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/cleaning/ClearShoe.h"
#include "minigames/cleaning/DirtCreator.h"
#include "scenes/Tuning.h"
#include "scenes/Widgets.h"
#include "scenes/main/MainSceneParts.h"
#include "skins/PlayerController.h"
#include "tapping/ComboBar.h"
#include "tapping/EffectPlacement.h"
#include "tapping/MainKebab.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildSneaker(Engine::GameObject& canvas, const Tuning& tuning) {
    Engine::GameObject& sneaker = Widgets::Box(canvas, "Sneaker", tuning.sneaker.Center, tuning.sneaker.Size);
    // The picture is the first child: the sneaker's component finds its animator and image there.
    Engine::GameObject& picture = Widgets::Fill(sneaker, "Picture");
    Engine::Image& shoe = Widgets::Picture(picture, "sprites/skins/classic/default", false, true);
    picture.AddComponent<Engine::Animator>().runtimeAnimatorController(
        Engine::Resources::LoadAnimatorController("anim/tapping/MainKebab"));

    Engine::GameObject& dirt = Widgets::Fill(sneaker, "Dirt");
    Engine::Image& overlay = Widgets::Picture(dirt, "sprites/effects/dirt_overlay");
    overlay.color({1, 1, 1, 0});
    dirt.AddComponent<DirtCreator>();

    sneaker.AddComponent<Player::PlayerController>().Shoe = &shoe;
    auto& kebab = sneaker.AddComponent<MainKebab>();
    kebab.MaxChance = tuning.sneaker.MaxChance;
    kebab.GoldBarSprite = Engine::Resources::LoadSprite("sprites/icons/gold_bar_128");
    kebab.TapEffectTemplate = &Engine::Resources::Template(TapEffectTemplate);
    kebab.TapTextTemplate = &Engine::Resources::Template(TapTextTemplate);

    // Tap texts and bursts fly over the sneaker but beneath the combo bar, the header and every window.
    Widgets::Fill(canvas, "Effects").tag(EffectPlacement::LayerTag);
}

namespace {

/// A small white card with a line of advice, hidden until the combo bar shows it.
Engine::GameObject& Hint(Engine::GameObject& parent, std::string name, Engine::Vector2 center, std::string advice) {
    Engine::GameObject& hint = Widgets::Box(parent, std::move(name), center, {250, 64});
    Widgets::Picture(hint, "sprites/ui/panel", true);
    Engine::GameObject& text = Widgets::Box(hint, "Text", {125, 35}, {226, 48});
    Widgets::Label(text, std::move(advice), 20, Widgets::TextOnLight);
    hint.SetActive(false);
    return hint;
}

} // namespace

void BuildComboBar(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click) {
    const float width = tuning.combo.BarWidth;
    Engine::GameObject& bar = Widgets::Box(canvas, "Combo", tuning.combo.Center, {width, 100});
    const float trackWidth = width - 112;

    Engine::GameObject& track = Widgets::Box(bar, "Track", {trackWidth / 2, 50}, {trackWidth, 28});
    Widgets::Picture(track, "sprites/ui/progress_bg_dark", true);
    Engine::Image& fill = Widgets::BarFill(Widgets::Fill(track, "Fill"), "sprites/ui/progress_fill_combo", 0);

    Engine::GameObject& soap = Widgets::Box(bar, "SoapButton", {width - 48, 50}, {96, 96});
    // Dimmed while the bar fills, as the animator's rest state shows it; the ready state lights it up.
    Widgets::Picture(soap, "sprites/ui/soap_button").color(Widgets::Hex(0xA7AFBF, 0.8f));
    Engine::Button& start = Widgets::PressButton(soap, click);
    auto& soapAnimator = soap.AddComponent<Engine::Animator>();
    soapAnimator.runtimeAnimatorController(Engine::Resources::LoadAnimatorController("anim/main/SoapButton"));

    // Under the bar, clear of the sneaker, level with the button it points out.
    Engine::GameObject& window = Hint(bar, "ComboWindow", {trackWidth / 2, -22}, "Tap the soap for a combo!");
    // During the first combo the arrow points down at the sneaker, the thing to scrub.
    const float sneakerTop = tuning.sneaker.Center.y + tuning.sneaker.Size.y / 2;
    const Engine::Vector2 overSneaker{tuning.sneaker.Center.x - (tuning.combo.Center.x - width / 2),
                                      sneakerTop + 56 - (tuning.combo.Center.y - 50)};
    Engine::GameObject& arrow = Widgets::Box(bar, "Arrow", overSneaker, {64, 96});
    Widgets::Picture(arrow, "sprites/ui/hint_arrow");
    arrow.SetActive(false);

    bar.AddComponent<ClearShoe>().BrushTemplate = &Engine::Resources::Template(BrushTemplate);
    auto& combo = bar.AddComponent<ComboBar>();
    combo.MaxClickToCombo = tuning.combo.MaxClickToCombo;
    combo.ComboTime = tuning.combo.ComboTime;
    combo.ComboWindow = &window;
    combo.Fillbar = &fill;
    combo.animator = &soapAnimator;
    combo.button = &start;
    combo.Arrow = &arrow;
}

} // namespace Quorlan::Tapstride::Scenes::MainScene
