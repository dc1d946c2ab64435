#pragma once

#include <chrono>
#include <memory>

#include "engine/backend/IHapticDevice.h"

namespace Quorlan::Tapstride::Engine {

/// The process's haptic device. Without one installed nothing shakes, so headless runs and tests need no
/// set-up; the window's backend installs what its platform offers and takes it away before it shuts down.
class HapticOutput {
public:
    /// The engine's own vibration, for callers that have no say in its length or strength.
    static constexpr std::chrono::milliseconds DefaultVibrationDuration{400};
    static constexpr float DefaultVibrationStrength = 1.0f;

    [[nodiscard]] static IHapticDevice& Device();
    /// Takes the device over; null puts back the device that does nothing.
    static void Install(std::unique_ptr<IHapticDevice> device);
    static void InstallNone();

    /// The engine's default vibration on the installed device.
    static void DefaultVibration();
};

} // namespace Quorlan::Tapstride::Engine
