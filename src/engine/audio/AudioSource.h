#pragma once

#include <cstdint>

#include "engine/backend/IAudioDevice.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

class AudioClip;

/// Plays a clip through the process's audio device (AudioOutput), scaled by the listener's master volume.
/// With playOnAwake it starts each time it becomes enabled on an active object; disabling it, deactivating
/// its object or destroying it stops the sound.
class AudioSource final : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    /// Copies the settings, not the sound playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// A resource (Resources::LoadAudioClip); null plays nothing.
    [[nodiscard]] const AudioClip* clip() const { return clipValue; }
    void clip(const AudioClip* value) { clipValue = value; }
    /// 0..1 (clamped); applies at once to the sound playing.
    [[nodiscard]] float volume() const { return volumeValue; }
    void volume(float value);
    [[nodiscard]] bool loop() const { return loopValue; }
    void loop(bool value) { loopValue = value; }
    [[nodiscard]] bool playOnAwake() const { return playOnAwakeValue; }
    void playOnAwake(bool value) { playOnAwakeValue = value; }

    /// Starts the clip from its beginning, stopping what this source played before. A disabled source, or
    /// one on an inactive object, does not play (a warning says so).
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    /// Plays another clip once at volume x volumeScale, over whatever plays; Stop does not end it.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const AudioClip* clipValue = nullptr;
    float volumeValue = 1;
    bool loopValue = false;
    bool playOnAwakeValue = true;

    AudioVoiceId voice = 0;
    /// The device the voice belongs to (a replaced device does not know it).
    std::uint64_t voiceGeneration = 0;
};

} // namespace Quorlan::Tapstride::Engine
