#pragma once

#include <chrono>
#include <string>

namespace Quorlan::Tapstride::Platform {

/// The handset: a stable identifier, the operating system's API level and the vibrator.
class IDevice {
public:
    /// Asks the vibrator for its own default strength.
    static constexpr int DefaultAmplitude = -1;

    virtual ~IDevice() = default;

    /// A text that stays the same on this device across launches and reinstalls and is not
    /// the device's raw hardware or OS identifier.
    [[nodiscard]] virtual std::string UniqueIdentifier() const = 0;

    /// The OS API level (the number platform-specific code branches on); 0 where the
    /// platform has no such number.
    [[nodiscard]] virtual int OsApiLevel() const = 0;

    [[nodiscard]] virtual bool HasVibrator() const = 0;
    [[nodiscard]] virtual bool HasAmplitudeControl() const = 0;

    /// One vibration of `duration` at `amplitude` (1..255, or DefaultAmplitude); does nothing
    /// without a vibrator.
    virtual void Vibrate(std::chrono::milliseconds duration, int amplitude = DefaultAmplitude) = 0;

    /// Stops a vibration in progress.
    virtual void Cancel() = 0;
};

} // namespace Quorlan::Tapstride::Platform
