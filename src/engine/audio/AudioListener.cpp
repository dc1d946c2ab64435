/*
 * Keeps the master volume in the current engine context and passes each change on to the audio
 * device.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {
struct MasterVolume {
    float value = 1.0F;
};
} // namespace

float AudioListener::volume() { return EngineContext::Current().Get<MasterVolume>().value; }

void AudioListener::volume(float value) {
    float& master = EngineContext::Current().Get<MasterVolume>().value;
    // NaN is caught first because std::clamp cannot order it; it becomes 0, while 1.5 becomes 1.
    master = std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
    AudioOutput::Device().SetMasterVolume(master);
}

} // namespace Quorlan::Tapstride::Engine
