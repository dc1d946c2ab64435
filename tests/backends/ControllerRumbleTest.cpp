#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <SDL2/SDL.h>

#include "backends/sdl/SdlControllerRumble.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

using namespace std::chrono_literals;

/// A game controller plugged in through SDL's virtual joysticks, with or without rumble motors; what its
/// motors were last told is kept.
class VirtualPad {
public:
    VirtualPad(const char* name, bool withMotors) {
        SDL_VirtualJoystickDesc pad;
        SDL_zero(pad);
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = name;
        pad.userdata = this;
        if (withMotors) pad.Rumble = &VirtualPad::Motors;
        const int index = SDL_JoystickAttachVirtualEx(&pad);
        if (index < 0) ADD_FAILURE() << "no virtual controller: " << SDL_GetError();
        id = SDL_JoystickGetDeviceInstanceID(index);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void Unplug() {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
        SDL_GameControllerUpdate(); // what the game's event loop does every frame
    }

    int rumbles = 0;
    Uint16 low = 0;
    Uint16 high = 0;

private:
    static int SDLCALL Motors(void* userdata, Uint16 lowFrequency, Uint16 highFrequency) {
        auto* self = static_cast<VirtualPad*>(userdata);
        ++self->rumbles;
        self->low = lowFrequency;
        self->high = highFrequency;
        return 0;
    }

    SDL_JoystickID id = -1;
};

class ControllerRumble : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real controller is connected";
    }
    Testing::LogCapture log;
    SdlControllerRumble rumble;
};

// With nothing to shake, vibrating says so once however often it is asked; a controller plugged in later
// is taken up by the next vibration, one without motors passed over, and after the one in use is unplugged
// the next one plugged in takes its place.
TEST_F(ControllerRumble, ShakesTheFirstControllerWithMotorsAndWelcomesOnesPluggedInLater) {
    EXPECT_FALSE(rumble.CanRumble());
    rumble.Rumble(10ms, 0.6f);
    rumble.Rumble(10ms, 0.6f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no connected game controller can rumble"));

    VirtualPad still("pad without motors", false);
    VirtualPad first("first pad", true);
    EXPECT_TRUE(rumble.CanRumble());
    EXPECT_EQ(rumble.ControllerName(), "first pad");
    rumble.Rumble(10ms, 1.0f);
    ASSERT_EQ(first.rumbles, 1);
    EXPECT_EQ(first.high, 0xFFFF);
    EXPECT_GT(first.low, 0);
    EXPECT_LT(first.low, first.high) << "a tick is carried by the light motor";
    rumble.Stop();
    EXPECT_EQ(first.high, 0);

    first.Unplug();
    EXPECT_FALSE(rumble.CanRumble());
    VirtualPad second("second pad", true);
    rumble.Rumble(10ms, 0.5f);
    EXPECT_EQ(second.rumbles, 1);
    EXPECT_NEAR(second.high, 0x8000, 1);
    EXPECT_FALSE(log.Contains("refused"));
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
