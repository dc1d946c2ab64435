/*
 * Turns a clip into the current device's id on demand and keeps that id until the device
 * generation changes.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Engine {

AudioClip::AudioClip(std::string path, std::filesystem::path file)
    : assetPath(std::move(path)), fullPath(std::move(file)) {}

AudioClipId AudioClip::DeviceClip() const {
    if (loadedForGeneration != AudioOutput::Generation()) {
        // The generation is stored before loading, so a failed load is cached as 0 and is not
        // retried until the device is replaced.
        loadedForGeneration = AudioOutput::Generation();
        deviceClip = AudioOutput::Device().LoadClip(fullPath);
        if (deviceClip == 0) {
            Log::Error("Sound could not be loaded: " + assetPath);
        }
    }
    return deviceClip;
}

} // namespace Quorlan::Tapstride::Engine
