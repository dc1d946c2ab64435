#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/IDevice.h"

namespace Quorlan::Tapstride::Platform {

/// The desktop computer as the game's "device". Its identifier is an HMAC-SHA-256 of the
/// machine id (/etc/machine-id) under a key of the game's, as 64 hex digits: stable across
/// launches, different from the machine id itself and from what any other program keyed
/// differently derives, so the id sent to a server cannot be matched against other records
/// of the machine. Without a machine id the host name stands in (with a warning). The
/// desktop has no OS API level; its vibrator is whatever the engine's haptic device shakes (a game
/// controller's rumble in a window, nothing headless), which takes a strength. A controller plays no
/// patterns, so a waveform is felt as its first pulse.
class DesktopDevice final : public IDevice {
public:
    static constexpr std::string_view DefaultIdentifierKey = "tapstride/device-identifier/1";

    /// Files tried in order for the machine id.
    static std::vector<std::filesystem::path> DefaultMachineIdFiles();

    /// Throws std::invalid_argument for an empty key.
    explicit DesktopDevice(std::string identifierKey = std::string(DefaultIdentifierKey),
                           std::vector<std::filesystem::path> machineIdFiles = DefaultMachineIdFiles());

    /// Read again on every call: the id follows the machine, never a stale copy.
    [[nodiscard]] std::string UniqueIdentifier() const override;
    [[nodiscard]] int OsApiLevel() const override { return 0; }
    [[nodiscard]] bool HasVibrator() const override;
    [[nodiscard]] bool HasAmplitudeControl() const override;
    void Vibrate(std::chrono::milliseconds duration) override;
    void Vibrate(const VibrationEffect& effect) override;
    void DefaultVibration() override;
    void Cancel() override;

    /// The strength of a vibration that names none (0..1).
    static constexpr float PlainStrength = 0.6f;

    /// Throws std::invalid_argument for an empty key.
    void IdentifierKey(std::string key);

private:
    [[nodiscard]] std::string MachineId() const;

    std::string key;
    std::vector<std::filesystem::path> machineIdFiles;
};

} // namespace Quorlan::Tapstride::Platform
