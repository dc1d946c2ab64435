#pragma once

#include <string>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
}
namespace Quorlan::Tapstride::Engine {
class AudioSource;
}

namespace Quorlan::Tapstride::Helpers::Audio {

/// Makes the audio source on its object follow a boolean switch of the registry ("sound_enabled",
/// "music_enabled"): when created it enables the source only if the switch is on; afterwards switching it
/// off mutes the source and switching it on brings back the volume the source had at creation, enabling it
/// if it was off at creation (so music switched off at launch starts when switched on).
///
/// ConVarName is set before the object becomes active; a name the registry does not know fails the
/// component's creation with the registry's error. Main thread only.
class AudioSourceController final : public Engine::ComponentOf<AudioSourceController> {
public:
    AudioSourceController() = default;
    AudioSourceController(const AudioSourceController&) = delete;

    // Editor field.
    std::string ConVarName;

    void OnVolumeChanged(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);

    [[nodiscard]] Engine::AudioSource* Source() const { return source; }
    [[nodiscard]] float StartVolume() const { return startVolume; }

protected:
    void Awake() override;

private:
    Engine::AudioSource* source = nullptr;
    float startVolume = 1;
    Engine::Subscription switchChanged;
};

} // namespace Quorlan::Tapstride::Helpers::Audio
