/*
 * Holds the audio device and its generation in the current engine context, beginning with a silent
 * device. Install swaps the device and raises the generation, which tells clips and sources that
 * their ids are stale.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {
struct OutputState {
    std::unique_ptr<IAudioDevice> device = std::make_unique<SilentAudioDevice>();
    // Starts at 1, so a clip whose stored generation is still 0 loads on first use.
    std::uint64_t generation = 1;
};

OutputState& CurrentOutput() {
    return EngineContext::Current().Get<OutputState>();
}
} // namespace

IAudioDevice& AudioOutput::Device() { return *CurrentOutput().device; }

void AudioOutput::Install(std::unique_ptr<IAudioDevice> device) {
    // Null becomes a silent device, so Device() can dereference without a check.
    if (!device) {
        device = std::make_unique<SilentAudioDevice>();
    }
    OutputState& state = CurrentOutput();
    state.device = std::move(device);
    ++state.generation;
    state.device->SetMasterVolume(AudioListener::volume());
}

void AudioOutput::InstallSilent() { Install(std::make_unique<SilentAudioDevice>()); }

std::uint64_t AudioOutput::Generation() { return CurrentOutput().generation; }

} // namespace Quorlan::Tapstride::Engine
