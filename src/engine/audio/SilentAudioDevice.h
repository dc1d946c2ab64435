#pragma once

#include <unordered_set>

#include "engine/backend/IAudioDevice.h"

namespace Quorlan::Tapstride::Engine {

/// The device of headless runs and tests: plays nothing, but keeps the bookkeeping of a real one so that
/// code asking whether a sound plays gets sensible answers. A looping voice plays until stopped; a one-shot
/// has no length to wait for, so it counts as finished at once.
class SilentAudioDevice final : public IAudioDevice {
public:
    AudioClipId LoadClip(const std::filesystem::path& file) override;
    AudioVoiceId Play(AudioClipId clip, float volume, bool loop) override;
    void Stop(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(AudioVoiceId voice) const override;
    void SetMasterVolume(float volume) override;

private:
    AudioClipId lastClip = 0;
    AudioVoiceId lastVoice = 0;
    std::unordered_set<AudioVoiceId> looping;
};

} // namespace Quorlan::Tapstride::Engine
