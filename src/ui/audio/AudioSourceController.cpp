#include "ui/audio/AudioSourceController.h"

#include <stdexcept>

#include "config/ConVarBool.h"
#include "config/Settings.h"
#include "engine/audio/AudioSource.h"

namespace Quorlan::Tapstride::Helpers::Audio {

void AudioSourceController::Awake() {
    source = GetComponent<Engine::AudioSource>();
    if (source == nullptr) throw std::logic_error("AudioSourceController needs an AudioSource on its object");
    startVolume = source->volume();
    auto& conVar = Config::Settings::Instance().getConVar<Config::ConVarBool>(ConVarName);
    source->enabled(conVar.getBool());
    switchChanged = conVar.OnValueChange.Subscribe(
        [this](Config::ConVar& changed, const Config::Value& oldValue, const Config::Value& newValue) {
            OnVolumeChanged(changed, oldValue, newValue);
        });
}

void AudioSourceController::OnVolumeChanged(Config::ConVar&, const Config::Value&, const Config::Value& newValue) {
    const bool on = std::holds_alternative<bool>(newValue) && std::get<bool>(newValue);
    source->volume(on ? startVolume : 0);
    // A source that was off when the game started has never been enabled; turning its switch on must be
    // heard, so it is enabled then (music starts, being played on enable).
    if (on && !source->enabled()) source->enabled(true);
}

} // namespace Quorlan::Tapstride::Helpers::Audio
