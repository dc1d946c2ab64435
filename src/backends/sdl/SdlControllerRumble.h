#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/backend/IHapticDevice.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// The desktop's vibrator: the rumble motors of a game controller. It shakes the first connected controller
/// that has rumble, looking again whenever that one is unplugged, so a controller plugged in while the game
/// runs is taken up by the next vibration. With none, a vibration does nothing, and the log says so once;
/// a controller that refuses a rumble is reported once too. Main thread only.
class SdlControllerRumble final : public Engine::IHapticDevice {
public:
    /// A controller's motors need some tens of milliseconds to spin up: a shorter rumble is not felt at
    /// all, so it is lengthened to this.
    static constexpr std::chrono::milliseconds ShortestRumble{40};

    /// Starts SDL's game controller support; where it cannot start, nothing shakes (one warning).
    SdlControllerRumble();
    ~SdlControllerRumble() override;
    SdlControllerRumble(const SdlControllerRumble&) = delete;
    SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;

    [[nodiscard]] bool CanRumble() const override;
    void Rumble(std::chrono::milliseconds duration, float strength) override;
    void Stop() override;

    /// The name of the controller that shakes; empty when there is none.
    [[nodiscard]] std::string ControllerName() const;

private:
    struct ControllerClose {
        void operator()(SDL_GameController* controller) const noexcept { SDL_GameControllerClose(controller); }
    };
    using ControllerPtr = std::unique_ptr<SDL_GameController, ControllerClose>;

    /// The open controller while it stays plugged in, else the first plugged-in one with rumble; null when
    /// there is none. Controllers without rumble are remembered, so a vibration does not open them again.
    SDL_GameController* Controller() const;

    bool started = false;
    // What is plugged in changes behind the game's back; finding out is not a change of this device.
    mutable ControllerPtr controller;
    mutable std::vector<SDL_JoystickID> withoutRumble;
    bool noneReported = false;
    bool refusalReported = false;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
