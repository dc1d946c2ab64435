#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/backend/IAudioDevice.h"

namespace Quorlan::Tapstride::Engine {

/// A sound from the assets. Loaded through Resources (one per file, kept for the life of the process); the
/// device loads the file on the first play, and again after the device has been replaced.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file);

    /// The asset path it was loaded by ("sounds/tap.wav").
    [[nodiscard]] const std::string& path() const { return assetPath; }
    [[nodiscard]] const std::filesystem::path& file() const { return fullPath; }

    /// The clip as the current device knows it; 0 when the device cannot load it (reported once per device).
    [[nodiscard]] AudioClipId DeviceClip() const;

private:
    std::string assetPath;
    std::filesystem::path fullPath;
    // Cached per device: the device loads each file once.
    mutable AudioClipId deviceClip = 0;
    mutable std::uint64_t loadedForGeneration = 0;
};

} // namespace Quorlan::Tapstride::Engine
