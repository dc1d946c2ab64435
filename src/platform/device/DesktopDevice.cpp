/*
 * Derives a stable device identifier and passes vibration requests to the engine's haptic output.
 * The identifier is an HMAC of the machine id under a key that must not be empty, with the host
 * name and then a fixed text as fallbacks. It is worked out afresh on each call, so a new key or a
 * changed id file shows at once.
 */
#include "platform/device/DesktopDevice.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/haptics/HapticOutput.h"
#include "platform/device/Sha256.h"
#include "platform/device/VibrationEffect.h"

namespace Quorlan::Tapstride::Platform {

namespace {

std::string Trimmed(std::string text) {
    const char* space = " \t\r\n";
    std::size_t first = text.find_first_not_of(space);
    // Blank text must stop here, since substr() throws when given npos as its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A missing or unreadable file gives an empty text, which sends MachineId() on to the next file.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return Trimmed(line);
}

// The default amplitude is a marker, not a level, so it is tested before the division.
float Strength(int amplitude) {
    if (amplitude == VibrationEffect::DefaultAmplitude) return DesktopDevice::PlainStrength;
    return static_cast<float>(amplitude) / static_cast<float>(VibrationEffect::MaxAmplitude);
}

std::string RequireKey(std::string key) {
    if (key.empty()) throw std::invalid_argument("the device identifier key must not be empty");
    return key;
}

} // namespace

std::vector<std::filesystem::path> DesktopDevice::DefaultMachineIdFiles() {
    return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
}

DesktopDevice::DesktopDevice(std::string identifierKey, std::vector<std::filesystem::path> files)
    : key(RequireKey(std::move(identifierKey))), machineIdFiles(std::move(files)) {}

void DesktopDevice::IdentifierKey(std::string value) {
    // When the new key is empty this throws before the assignment, and the old key stays.
    key = RequireKey(std::move(value));
}

std::string DesktopDevice::MachineId() const {
    for (const auto& file : machineIdFiles) {
        std::string id = FirstLine(file);
        if (!id.empty()) return id;
    }
    std::array<char, 256> host{};
    // Passing one byte less than the buffer keeps the last zero in place, so even a cut-off name
    // is terminated.
    if (gethostname(host.data(), host.size() - 1) == 0 && host[0] != '\0') {
        Engine::Log::Warning("no machine id found; the device identifier is derived from the host name");
        return std::string("host:") + host.data();
    }
    Engine::Log::Error("no machine id and no host name; the device identifier is not unique to this machine");
    return "unknown-machine";
}

std::string DesktopDevice::UniqueIdentifier() const {
    return Sha256::ToHex(Sha256::Hmac(key, MachineId()));
}

bool DesktopDevice::HasVibrator() const {
    return Engine::HapticOutput::Device().CanRumble();
}

bool DesktopDevice::HasAmplitudeControl() const {
    return Engine::HapticOutput::Device().CanRumble();
}

void DesktopDevice::Vibrate(std::chrono::milliseconds duration) {
    Engine::HapticOutput::Device().Rumble(duration, PlainStrength);
}

// Plays only the first step that has both strength and length. With steps of 100 ms silence, 50 ms
// on and 80 ms on, it starts one 50 ms rumble at once and drops the rest.
void DesktopDevice::Vibrate(const VibrationEffect& effect) {
    for (const VibrationEffect::Step& step : effect.Steps()) {
        if (step.Amplitude == 0 || step.Duration.count() == 0) continue;
        Engine::HapticOutput::Device().Rumble(step.Duration, Strength(step.Amplitude));
        return;
    }
}

void DesktopDevice::DefaultVibration() {
    Engine::HapticOutput::DefaultVibration();
}

void DesktopDevice::Cancel() {
    Engine::HapticOutput::Device().Stop();
}

} // namespace Quorlan::Tapstride::Platform
