#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/cleaning/ClearShoe.h"
#include "minigames/cleaning/DirtCreator.h"
#include "scenes/Tuning.h"
#include "scenes/main/MainSceneParts.h"
#include "skins/PlayerController.h"
#include "tapping/ComboBar.h"
#include "tapping/EffectPlacement.h"
#include "tapping/MainKebab.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Scenes::MainScene {

void BuildSneaker(Engine::GameObject& canvas, const Tuning& tuning) {
    Engine::GameObject& sneaker = Kit::Place(canvas, "Sneaker", tuning.sneaker.Center, tuning.sneaker.Size);
    // The picture is the first child: the sneaker's component finds its animator and image there.
    Engine::GameObject& picture = Kit::Fill(sneaker, "Picture");
    Engine::Image& shoe = Kit::Picture(picture, "sprites/skins/classic/default", Kit::Taps::Stop);
    picture.AddComponent<Engine::Animator>().runtimeAnimatorController(
        Engine::Resources::LoadAnimatorController("anim/tapping/MainKebab"));

    Engine::GameObject& dirt = Kit::Fill(sneaker, "Dirt");
    Engine::Image& overlay = Kit::Picture(dirt, "sprites/effects/dirt_overlay");
    overlay.color({1, 1, 1, 0});
    dirt.AddComponent<DirtCreator>();

    sneaker.AddComponent<Player::PlayerController>().Shoe = &shoe;
    auto& kebab = sneaker.AddComponent<MainKebab>();
    kebab.MaxChance = tuning.sneaker.MaxChance;
    kebab.GoldBarSprite = Engine::Resources::LoadSprite("sprites/icons/gold_bar_128");
    kebab.TapEffectTemplate = &Engine::Resources::Template(TapEffectTemplate);
    kebab.TapTextTemplate = &Engine::Resources::Template(TapTextTemplate);

    // Tap texts and bursts fly over the sneaker but beneath the combo bar, the header and every window.
    Kit::Fill(canvas, "Effects").tag(EffectPlacement::LayerTag);
}

namespace {

/// A small white card with a line of advice, hidden until the combo bar shows it.
Engine::GameObject& Hint(Engine::GameObject& parent, std::string name, Engine::Vector2 center, std::string advice) {
    Engine::GameObject& hint = Kit::Place(parent, std::move(name), center, {250, 64});
    Kit::Card(hint, Kit::Sprites::Panel);
    Engine::GameObject& text = Kit::Place(hint, "Text", {125, 35}, {226, 48});
    Kit::Label(text, std::move(advice), Kit::Type::Detail, Kit::Palette::TextOnLight);
    hint.SetActive(false);
    return hint;
}

} // namespace

void BuildComboBar(Engine::GameObject& canvas, const Tuning& tuning, Engine::AudioSource* click) {
    const float width = tuning.combo.BarWidth;
    Engine::GameObject& bar = Kit::Place(canvas, "Combo", tuning.combo.Center, {width, 100});
    const float trackWidth = width - 112;

    Engine::Image& fill = Kit::ProgressBar(bar, "Track", {trackWidth / 2, 50}, {trackWidth, 28},
                                           Kit::Sprites::TrackOnDark, Kit::Sprites::FillCombo);

    Engine::GameObject& soap = Kit::Place(bar, "SoapButton", {width - 48, 50}, {96, 96});
    // Dimmed while the bar fills, as the animator's rest state shows it; the ready state lights it up.
    Engine::Color dimmed = Kit::Palette::Disabled;
    dimmed.a = 0.8f;
    Kit::Picture(soap, "sprites/ui/soap_button").color(dimmed);
    Engine::Button& start = Kit::PressButton(soap, click);
    auto& soapAnimator = soap.AddComponent<Engine::Animator>();
    soapAnimator.runtimeAnimatorController(Engine::Resources::LoadAnimatorController("anim/main/SoapButton"));

    // Under the bar, clear of the sneaker, level with the button it points out.
    Engine::GameObject& window = Hint(bar, "ComboWindow", {trackWidth / 2, -22}, "Tap the soap for a combo!");
    // During the first combo the arrow points down at the sneaker, the thing to scrub.
    const float sneakerTop = tuning.sneaker.Center.y + tuning.sneaker.Size.y / 2;
    const Engine::Vector2 overSneaker{tuning.sneaker.Center.x - (tuning.combo.Center.x - width / 2),
                                      sneakerTop + 56 - (tuning.combo.Center.y - 50)};
    Engine::GameObject& arrow = Kit::Place(bar, "Arrow", overSneaker, {64, 96});
    Kit::Picture(arrow, "sprites/ui/hint_arrow");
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
