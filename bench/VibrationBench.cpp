// Time and heap allocations of the short vibration every paying tap asks for, Vibration::Short():
// - PhoneWithoutVibrator: the switch, the session's back end and a device that has nothing to shake;
// - SwitchedOff: "vibration_enabled" false, the cheapest way through;
// - DesktopWithoutController: the desktop device over the game controller rumble with nothing plugged in,
//   which looks for a controller at every call;
// - DesktopWithController: the same with a (virtual) controller that rumbles.
#include <benchmark/benchmark.h>

#include <memory>

#include <SDL2/SDL.h>

#include "backends/sdl/SdlControllerRumble.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "engine/haptics/HapticOutput.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "platform/device/DesktopDevice.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"
#include "ui/vibration/Vibration.h"

#include "support/CountingAllocator.h"

namespace {

using namespace Quorlan::Tapstride;

enum class Vibrator { Phone, Desktop, DesktopWithController };

int SDLCALL IgnoreRumble(void*, Uint16, Uint16) {
    return 0;
}

/// A game session on fake services; on the desktop, the desktop device over a controller rumble.
class VibrationWorld {
public:
    explicit VibrationWorld(Vibrator vibrator) : fakes(Platform::InstallFakeServices(folder.path())) {
        if (vibrator != Vibrator::Phone) {
            auto rumble = std::make_unique<Backends::Sdl::SdlControllerRumble>();
            Engine::HapticOutput::Install(std::move(rumble));
            Platform::Services::Current().Device(std::make_unique<Platform::DesktopDevice>());
        }
        if (vibrator == Vibrator::DesktopWithController) {
            SDL_VirtualJoystickDesc pad;
            SDL_zero(pad);
            pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            pad.naxes = SDL_CONTROLLER_AXIS_MAX;
            pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            pad.name = "bench pad";
            pad.Rumble = &IgnoreRumble;
            padIndex = SDL_JoystickAttachVirtualEx(&pad);
        }
        session = std::make_unique<Config::GameSession>();
        Config::Settings::Instance().LoadDefaults();
    }
    ~VibrationWorld() {
        session.reset();
        Engine::HapticOutput::InstallNone(); // closes the controller while the joystick is still there
        if (padIndex >= 0) SDL_JoystickDetachVirtual(padIndex);
        Platform::Services::Current().Reset();
    }
    VibrationWorld(const VibrationWorld&) = delete;
    VibrationWorld& operator=(const VibrationWorld&) = delete;

private:
    Testing::QuietLog quiet;
    Testing::TemporaryFolder folder{"tapstride-bench-vibration"};
    Platform::FakeServices fakes;
    std::unique_ptr<Config::GameSession> session;
    int padIndex = -1;
};

void Measure(benchmark::State& state, Vibrator vibrator, bool enabled) {
    VibrationWorld world(vibrator);
    Config::Settings::Instance().setValue("vibration_enabled", Config::Value{enabled});
    Helpers::Vibration::Short(); // chooses the back end and finds the controller
    const long long before = Bench::AllocationCount();
    long long calls = 0;
    for (auto _ : state) {
        Helpers::Vibration::Short();
        ++calls;
    }
    const long long counted = Bench::AllocationCount() - before;
    state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(counted) / static_cast<double>(calls));
}

void PhoneWithoutVibrator(benchmark::State& state) {
    Measure(state, Vibrator::Phone, true);
}
void SwitchedOff(benchmark::State& state) {
    Measure(state, Vibrator::Phone, false);
}
void DesktopWithoutController(benchmark::State& state) {
    Measure(state, Vibrator::Desktop, true);
}
void DesktopWithController(benchmark::State& state) {
    Measure(state, Vibrator::DesktopWithController, true);
}

BENCHMARK(PhoneWithoutVibrator);
BENCHMARK(SwitchedOff);
BENCHMARK(DesktopWithoutController);
BENCHMARK(DesktopWithController);

} // namespace

BENCHMARK_MAIN();
