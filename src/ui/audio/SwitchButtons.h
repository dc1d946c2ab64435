#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarBool;
}
namespace Quorlan::Tapstride::Engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Helpers::Audio {

/// A button that flips a sound switch of the registry ("sound_enabled", "music_enabled") through its setter,
/// so the sources following it react at once, and names the state it is in on its label. ConVarName,
/// the texts and TextButton are set before the object becomes active.
class Button_AudioChanger final : public Engine::ComponentOf<Button_AudioChanger> {
public:
    std::string ConVarName;
    std::string TextEnabled;
    std::string TextDisabled;
    Engine::Text* TextButton = nullptr;

    void ChangeAudioState();

protected:
    void Awake() override;

private:
    void ShowState();
    Config::ConVarBool* AudioON = nullptr;
    Engine::Button* AudioButton = nullptr;
};

/// The same for any boolean switch ("vibration_enabled"), shown by tinting `image` rather than by a label.
class Button_ConVarBoolChanger final : public Engine::ComponentOf<Button_ConVarBoolChanger> {
public:
    std::string ConVarName;
    Engine::Color Enabled{1, 1, 1, 1};
    Engine::Color Disabled{0.5f, 0.5f, 0.5f, 1};
    Engine::Image* image = nullptr;

    void ChangeAudioState();

protected:
    void Awake() override;

private:
    void ShowState();
    Config::ConVarBool* ConVarOn = nullptr;
    Engine::Button* Button = nullptr;
};

} // namespace Quorlan::Tapstride::Helpers::Audio

/// On a slider: starts at the master volume and sets it on every change. The master volume is not stored.
class VolumeChange final : public Quorlan::Tapstride::Engine::ComponentOf<VolumeChange> {
protected:
    void Start() override;
};
