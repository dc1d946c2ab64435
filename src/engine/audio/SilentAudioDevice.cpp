#include "engine/audio/SilentAudioDevice.h"

#include <system_error>

namespace Quorlan::Tapstride::Engine {

AudioClipId SilentAudioDevice::LoadClip(const std::filesystem::path& file) {
    // A missing file fails here as it would on a real device, so headless runs catch the same content errors.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return 0;
    }
    return ++lastClip;
}

AudioVoiceId SilentAudioDevice::Play(AudioClipId clip, float /*volume*/, bool loop) {
    if (clip == 0 || clip > lastClip) {
        return 0;
    }
    AudioVoiceId voice = ++lastVoice;
    if (loop) {
        looping.insert(voice);
    }
    return voice;
}

void SilentAudioDevice::Stop(AudioVoiceId voice) { looping.erase(voice); }

void SilentAudioDevice::SetVolume(AudioVoiceId /*voice*/, float /*volume*/) {}

bool SilentAudioDevice::IsPlaying(AudioVoiceId voice) const { return looping.contains(voice); }

void SilentAudioDevice::SetMasterVolume(float /*volume*/) {}

} // namespace Quorlan::Tapstride::Engine
