#pragma once

#include <chrono>

namespace Quorlan::Tapstride::Engine {

/// The only way down to something that can shake in the player's hands: a phone's vibrator, a game
/// controller's rumble motors. Headless runs and tests have none. All calls come from the main thread.
class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;

    /// Whether a rumble would be felt now (a controller may come and go while the game runs).
    [[nodiscard]] virtual bool CanRumble() const = 0;
    /// Shakes for `duration` at `strength` (0..1), replacing a rumble in progress. Without anything that
    /// can shake, does nothing.
    virtual void Rumble(std::chrono::milliseconds duration, float strength) = 0;
    /// Ends a rumble in progress.
    virtual void Stop() = 0;
};

} // namespace Quorlan::Tapstride::Engine
