#pragma once

#include <memory>
#include <vector>

#include "backends/sdl/SdlHandles.h"
#include "engine/backend/IAudioDevice.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// Sound through SDL_mixer: one mixer channel per voice, the master volume applied per channel.
class SdlAudioDevice final : public Engine::IAudioDevice {
public:
    /// Opens the sound card; when it cannot (no card, no audio driver) returns a silent device
    /// instead and writes one warning, so the game runs the same without sound.
    static std::unique_ptr<Engine::IAudioDevice> Open();

    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    Engine::AudioClipId LoadClip(const std::filesystem::path& file) override;
    Engine::AudioVoiceId Play(Engine::AudioClipId clip, float volume, bool loop) override;
    void Stop(Engine::AudioVoiceId voice) override;
    void SetVolume(Engine::AudioVoiceId voice, float volume) override;
    [[nodiscard]] bool IsPlaying(Engine::AudioVoiceId voice) const override;
    void SetMasterVolume(float volume) override;

private:
    SdlAudioDevice() = default; // made by Open, once the mixer is open

    struct Channel {
        Engine::AudioVoiceId voice = 0; // the last voice started here; it may have ended since
        float volume = 1;
    };

    /// The channel still playing `voice`, or -1.
    [[nodiscard]] int ChannelOf(Engine::AudioVoiceId voice) const;
    void ApplyVolume(int channel) const;

    std::vector<ChunkPtr> clips; // clip id n is clips[n - 1]
    std::vector<Channel> channels;
    Engine::AudioVoiceId lastVoice = 0;
    float masterVolume = 1;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
