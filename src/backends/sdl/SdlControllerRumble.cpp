/*
 * Sends vibrations to one game controller, found when first needed and held open while it stays
 * attached. CanRumble, Rumble and ControllerName go through the same lookup, so any of them may
 * open a controller or switch to another. Stop touches only the one already held. If controller
 * support did not start, the lookup yields null and nothing shakes.
 */
#include "backends/sdl/SdlControllerRumble.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

// Scales 0 to 1 onto the full 16-bit range: 0.5 becomes 32768, and anything above 1 becomes 65535.
Uint16 MotorSpeed(float strength) {
    const float clamped = std::clamp(strength, 0.0f, 1.0f);
    return static_cast<Uint16>(std::lround(clamped * static_cast<float>(std::numeric_limits<Uint16>::max())));
}

// A 10 ms request becomes 40 ms. The upper cap keeps a huge duration from wrapping to a short one
// in the cast.
Uint32 RumbleMilliseconds(std::chrono::milliseconds duration) {
    const auto lengthened = std::max(duration, SdlControllerRumble::ShortestRumble);
    return static_cast<Uint32>(
        std::min<std::chrono::milliseconds::rep>(lengthened.count(), std::numeric_limits<Uint32>::max()));
}

std::string NameOf(SDL_GameController* controller) {
    // SDL may have no name for a controller, and a std::string must not be built from null.
    const char* name = SDL_GameControllerName(controller);
    return name != nullptr ? name : "a game controller";
}

} // namespace

SdlControllerRumble::SdlControllerRumble() {
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) {
        Engine::Log::Warning(std::string("No vibration: game controllers cannot be used (") + SDL_GetError() + ")");
        // Already said why: a vibration need not say it again.
        noneReported = true;
    }
}

SdlControllerRumble::~SdlControllerRumble() {
    // Closed by hand because the member would otherwise be destroyed after the subsystem has quit.
    controller.reset();
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* SdlControllerRumble::Controller() const {
    if (!started) return nullptr;
    if (controller && SDL_GameControllerGetAttached(controller.get()) == SDL_TRUE) return controller.get();
    controller.reset();
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        if (SDL_IsGameController(index) != SDL_TRUE) continue;
        // Device indexes shift as controllers come and go, so the instance id is remembered. A
        // controller plugged in again gets a new id and is tried afresh.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (std::find(withoutRumble.begin(), withoutRumble.end(), id) != withoutRumble.end()) continue;
        ControllerPtr candidate(SDL_GameControllerOpen(index));
        // A failed open is not remembered, so the next lookup tries that controller again.
        if (!candidate) continue;
        if (SDL_GameControllerHasRumble(candidate.get()) == SDL_TRUE) {
            Engine::Log::Info("Vibrations rumble on " + NameOf(candidate.get()));
            controller = std::move(candidate);
            return controller.get();
        }
        withoutRumble.push_back(id);
    }
    return nullptr;
}

bool SdlControllerRumble::CanRumble() const {
    return Controller() != nullptr;
}

void SdlControllerRumble::Rumble(std::chrono::milliseconds duration, float strength) {
    SDL_GameController* target = Controller();
    if (target == nullptr) {
        if (!noneReported) Engine::Log::Info("No vibration: no connected game controller can rumble");
        noneReported = true;
        return;
    }
    // The light, fast motor carries a tick; the heavy one only adds body to it.
    const Uint16 high = MotorSpeed(strength);
    // Full strength gives 65535 on the high motor and 32768 on the low one.
    const Uint16 low = MotorSpeed(strength / 2);
    if (SDL_GameControllerRumble(target, low, high, RumbleMilliseconds(duration)) != 0 && !refusalReported) {
        refusalReported = true;
        Engine::Log::Warning(NameOf(target) + " refused to rumble: " + SDL_GetError());
    }
}

void SdlControllerRumble::Stop() {
    // Uses the held handle directly, since stopping gives no reason to search for or open a
    // controller.
    if (controller) SDL_GameControllerRumble(controller.get(), 0, 0, 0);
}

std::string SdlControllerRumble::ControllerName() const {
    SDL_GameController* target = Controller();
    return target != nullptr ? NameOf(target) : std::string();
}

} // namespace Quorlan::Tapstride::Backends::Sdl
