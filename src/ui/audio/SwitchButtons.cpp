/*
 * Connects two kinds of button to boolean switches in the settings registry, and a slider to the
 * global listener volume. Each button looks up its switch and its Button once in Awake; a click
 * then flips the stored value and redraws the label or tint from it.
 */
#include "ui/audio/SwitchButtons.h"

#include <stdexcept>

#include "config/ConVarBool.h"
#include "config/Settings.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::Helpers::Audio {

namespace {

Engine::Button& ButtonOn(Engine::Component& component) {
    auto* button = component.GetComponent<Engine::Button>();
    if (button == nullptr) throw std::logic_error("a switch button needs a Button on its object");
    return *button;
}

void Flip(Config::ConVarBool& conVar) { conVar.setValue(Config::Value{!conVar.getBool()}); }

} // namespace

void Button_AudioChanger::Awake() {
    AudioON = &Config::Settings::Instance().getConVar<Config::ConVarBool>(ConVarName);
    AudioButton = &ButtonOn(*this);
    AudioButton->onClick.AddListener([this] { ChangeAudioState(); });
    // The listener runs only on clicks, so the stored state has to be drawn once here.
    ShowState();
}

void Button_AudioChanger::ChangeAudioState() {
    Flip(*AudioON);
    ShowState();
}

void Button_AudioChanger::ShowState() {
    // Reads the switch back instead of keeping a copy; without a label the click still flips it.
    if (TextButton != nullptr) TextButton->text(AudioON->getBool() ? TextEnabled : TextDisabled);
}

void Button_ConVarBoolChanger::Awake() {
    ConVarOn = &Config::Settings::Instance().getConVar<Config::ConVarBool>(ConVarName);
    Button = &ButtonOn(*this);
    Button->onClick.AddListener([this] { ChangeAudioState(); });
    ShowState();
}

void Button_ConVarBoolChanger::ChangeAudioState() {
    Flip(*ConVarOn);
    ShowState();
}

void Button_ConVarBoolChanger::ShowState() {
    if (image != nullptr) image->color(ConVarOn->getBool() ? Enabled : Disabled);
}

} // namespace Quorlan::Tapstride::Helpers::Audio

void VolumeChange::Start() {
    using namespace Quorlan::Tapstride::Engine;
    auto* slider = GetComponent<Slider>();
    if (slider == nullptr) throw std::logic_error("VolumeChange needs a Slider on its object");
    // Set before the listener is added, so this first assignment does not write the volume back
    // through it.
    slider->value(AudioListener::volume());
    slider->onValueChanged.AddListener([](float value) { AudioListener::volume(value); });
}
