#pragma once

#include <cstdint>
#include <filesystem>

namespace Quorlan::Tapstride::Engine {

/// A loaded sound, as the device knows it. 0 is "no clip" (the file could not be loaded).
using AudioClipId = std::uint32_t;
/// One sound being played. Ids are never reused for another sound while the device lives, so stopping or
/// querying a voice that has ended is harmless and never touches a newer sound on the same channel.
/// 0 is "no voice" (nothing was played).
using AudioVoiceId = std::uint64_t;

/// The only way down to a sound device. The SDL backend plays through SDL_mixer; headless runs and tests use
/// a silent device. All calls come from the main thread.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Loads a sound file (WAV or OGG). `file` is the full path the engine resolved from the asset path, and
    /// the same file is only asked for once (Resources caches clips). Returns 0 when the file cannot be
    /// loaded; the device writes the reason to the error log.
    virtual AudioClipId LoadClip(const std::filesystem::path& file) = 0;

    /// Starts the clip on a free channel at `volume` (0..1, before the master volume), once or looping.
    /// Returns 0 when nothing could be played (no such clip, no free channel).
    virtual AudioVoiceId Play(AudioClipId clip, float volume, bool loop) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
    /// False once the voice has ended, was stopped, or was never played.
    [[nodiscard]] virtual bool IsPlaying(AudioVoiceId voice) const = 0;

    /// Scales every voice, 0..1.
    virtual void SetMasterVolume(float volume) = 0;
};

} // namespace Quorlan::Tapstride::Engine
