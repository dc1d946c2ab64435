/*
 * Plays a clip through the shared device and remembers the voice together with the device
 * generation it came from. Stop, isPlaying and volume changes check that pair, so a voice from a
 * replaced device is not sent to the new one. Enabling may start the sound, while disabling and
 * destruction go through Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

namespace {
float Clamped(float volume) { return std::isnan(volume) ? 0.0F : std::clamp(volume, 0.0F, 1.0F); }
} // namespace

// The voice fields keep their defaults of 0, so destroying the copy cannot stop the original's
// sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other), clipValue(other.clipValue), volumeValue(other.volumeValue),
      loopValue(other.loopValue), playOnAwakeValue(other.playOnAwakeValue) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::volume(float value) {
    volumeValue = Clamped(value);
    if (isPlaying()) {
        AudioOutput::Device().SetVolume(voice, volumeValue);
    }
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name() + "' cannot play while it is disabled or inactive");
        return;
    }
    // Stopping comes before the clip checks, so a null or unloadable clip still silences the
    // earlier sound.
    Stop();
    if (clipValue == nullptr) {
        return;
    }
    AudioClipId deviceClip = clipValue->DeviceClip();
    if (deviceClip == 0) {
        return;
    }
    voice = AudioOutput::Device().Play(deviceClip, volumeValue, loopValue);
    voiceGeneration = AudioOutput::Generation();
}

void AudioSource::Stop() {
    if (voice != 0 && voiceGeneration == AudioOutput::Generation()) {
        AudioOutput::Device().Stop(voice);
    }
    // Cleared even after a device change, so the repeated Stop calls from OnDisable, OnDestroy and
    // the destructor do nothing more.
    voice = 0;
}

bool AudioSource::isPlaying() const {
    return voice != 0 && voiceGeneration == AudioOutput::Generation() && AudioOutput::Device().IsPlaying(voice);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || oneShot == nullptr) {
        return;
    }
    // The new voice is not stored, so later volume changes do not reach it. The product is
    // clamped: 0.5 x 3 plays at 1.
    if (AudioClipId deviceClip = oneShot->DeviceClip(); deviceClip != 0) {
        (void)AudioOutput::Device().Play(deviceClip, Clamped(volumeValue * volumeScale), false);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwakeValue) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace Quorlan::Tapstride::Engine
