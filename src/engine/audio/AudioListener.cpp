#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"

namespace Quorlan::Tapstride::Engine {

namespace {
float masterVolume = 1.0F;
}

float AudioListener::volume() { return masterVolume; }

void AudioListener::volume(float value) {
    masterVolume = std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
    AudioOutput::Device().SetMasterVolume(masterVolume);
}

} // namespace Quorlan::Tapstride::Engine
