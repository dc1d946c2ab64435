/*
 * Assembles buttons by stacking components on an object the caller has already placed. PressButton
 * adds the behaviour around whatever picture the object has, while the primary and secondary
 * variants first add a card and then a sprite swap for the disabled state. All of them return the
 * Button, to which the caller can attach its action.
 */
#include "ui/kit/Buttons.h"

#include <string_view>

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/audio/ClickSound.h"
#include "ui/helpers/ButtonRescaler.h"
#include "ui/kit/ButtonSpriteSwap.h"
#include "ui/kit/Graphics.h"
#include "ui/kit/Style.h"

namespace Quorlan::Tapstride::Kit {

namespace {

Engine::Button& StyledButton(Engine::GameObject& object, std::string_view sprite, Engine::AudioSource* click) {
    // The card comes first because PressButton looks for an Image on the object; the swap comes
    // last because its Awake looks up both Button and Image.
    Engine::Image& face = Card(object, sprite, Taps::Stop);
    Engine::Button& button = PressButton(object, click);
    Engine::ColorBlock colors = button.colors();
    // The disabled look comes from the grey picture, not from a tint over the orange one.
    colors.disabledColor = Engine::Color::white();
    // The block was edited as a local copy, so it takes effect only once written back.
    button.colors(colors);
    auto& swap = object.AddComponent<ButtonSpriteSwap>();
    swap.Normal = face.sprite();
    swap.Disabled = Engine::Resources::LoadSprite(Sprites::Disabled);
    return button;
}

} // namespace

Engine::Button& PressButton(Engine::GameObject& object, Engine::AudioSource* click) {
    auto& button = object.AddComponent<Engine::Button>();
    // With no picture on the object yet, the button is still created, but no target graphic is
    // assigned here.
    if (auto* picture = object.GetComponent<Engine::Image>()) {
        picture->raycastTarget(true);
        button.targetGraphic(picture);
    }
    object.AddComponent<Lacemend::Helpers::UI::ButtonRescaler>();
    if (click != nullptr) object.AddComponent<Helpers::Audio::ClickSound>().Source = click;
    return button;
}

Engine::Button& PrimaryButton(Engine::GameObject& object, Engine::AudioSource* click) {
    return StyledButton(object, Sprites::Primary, click);
}

Engine::Button& SecondaryButton(Engine::GameObject& object, Engine::AudioSource* click) {
    return StyledButton(object, Sprites::Secondary, click);
}

} // namespace Quorlan::Tapstride::Kit
