/*
 * Picks the vibration back end on first use and keeps it in the game session for later calls.
 * Short reads the setting first, so with vibration off it does not touch the back end.
 */
#include "ui/vibration/Vibration.h"

#include <memory>

#include "config/GameSession.h"
#include "config/Settings.h"
#include "platform/Services.h"
#include "platform/device/IDevice.h"
#include "ui/vibration/NewVibrate.h"
#include "ui/vibration/OldVibrate.h"

namespace Quorlan::Tapstride::Helpers {

namespace {

// The level is stored beside the back end so that apiLevel() reports the value the choice was made
// with.
struct ChosenVibrator {
    int apiLevel = 0;
    std::unique_ptr<IVibrateSystem> vibrate;
};

ChosenVibrator& Chosen() {
    return Config::GameSession::Get().Ensure<ChosenVibrator>([] {
        Platform::IDevice& device = Platform::Services::Current().Device();
        auto chosen = std::make_unique<ChosenVibrator>();
        chosen->apiLevel = device.OsApiLevel();
        // Level 25 gets OldVibrate; 26, the boundary itself, gets NewVibrate.
        if (chosen->apiLevel < Vibration::EffectsApiLevel) {
            chosen->vibrate = std::make_unique<OldVibrate>(device);
        } else {
            chosen->vibrate = std::make_unique<NewVibrate>(device);
        }
        return chosen;
    });
}

} // namespace

void Vibration::Short() {
    if (!Config::Settings::Instance().getBool("vibration_enabled")) return;
    vibrate().Short();
}

int Vibration::apiLevel() {
    return Chosen().apiLevel;
}

IVibrateSystem& Vibration::vibrate() {
    return *Chosen().vibrate;
}

} // namespace Quorlan::Tapstride::Helpers
