#pragma once

#include <cstdint>
#include <memory>

#include "engine/backend/IAudioDevice.h"

namespace Quorlan::Tapstride::Engine {

/// The process's sound device. Silent until the app installs a real one; audio sources and clips reach the
/// device only through here, so headless runs and tests need no set-up.
class AudioOutput {
public:
    [[nodiscard]] static IAudioDevice& Device();
    /// Takes the device over and re-applies the master volume to it. Clips loaded on the previous device are
    /// loaded again on first use (see Generation); voices of the previous device are forgotten.
    static void Install(std::unique_ptr<IAudioDevice> device);
    /// Back to the silent device (the app does this before its real device's library shuts down).
    static void InstallSilent();
    /// Changes whenever the device changes, so that ids from the old device are never sent to a new one.
    [[nodiscard]] static std::uint64_t Generation();
};

} // namespace Quorlan::Tapstride::Engine
