#include "engine/haptics/HapticOutput.h"

#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {

class NothingToShake final : public IHapticDevice {
public:
    [[nodiscard]] bool CanRumble() const override { return false; }
    void Rumble(std::chrono::milliseconds, float) override {}
    void Stop() override {}
};

struct HapticState {
    std::unique_ptr<IHapticDevice> device = std::make_unique<NothingToShake>();
};

HapticState& CurrentHaptics() {
    return EngineContext::Current().Get<HapticState>();
}

} // namespace

IHapticDevice& HapticOutput::Device() {
    return *CurrentHaptics().device;
}

void HapticOutput::Install(std::unique_ptr<IHapticDevice> device) {
    // Device dereferences the pointer unchecked, so null must never be stored.
    if (!device) device = std::make_unique<NothingToShake>();
    // The previous device is destroyed here, so references obtained earlier from Device become
    // invalid.
    CurrentHaptics().device = std::move(device);
}

void HapticOutput::InstallNone() {
    Install(nullptr);
}

void HapticOutput::DefaultVibration() {
    Device().Rumble(DefaultVibrationDuration, DefaultVibrationStrength);
}

} // namespace Quorlan::Tapstride::Engine
