#pragma once

#include <chrono>
#include <string>

namespace Quorlan::Tapstride::Platform {

class VibrationEffect;

/// The handset: a stable identifier, the operating system's API level and the vibrator.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// A text that stays the same on this device across launches and reinstalls and is not
    /// the device's raw hardware or OS identifier.
    [[nodiscard]] virtual std::string UniqueIdentifier() const = 0;

    /// The OS API level (the number platform-specific code branches on); 0 where the
    /// platform has no such number.
    [[nodiscard]] virtual int OsApiLevel() const = 0;

    [[nodiscard]] virtual bool HasVibrator() const = 0;
    /// Whether the vibrator plays effects at the strengths they ask for.
    [[nodiscard]] virtual bool HasAmplitudeControl() const = 0;

    /// A vibration of `duration` at the vibrator's own strength, as every OS level offers it. Does
    /// nothing without a vibrator; a vibrator that fails throws.
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    /// Plays an effect (newer OS levels). Does nothing without a vibrator; a vibrator that fails throws.
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    /// The engine's default vibration, for a vibrator that cannot be given a strength.
    virtual void DefaultVibration() = 0;

    /// Stops a vibration in progress.
    virtual void Cancel() = 0;
};

} // namespace Quorlan::Tapstride::Platform
