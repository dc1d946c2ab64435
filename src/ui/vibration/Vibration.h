#pragma once

namespace Quorlan::Tapstride::Helpers {

class IVibrateSystem;

/// The game's short vibration, for features that want a tap or a reward to be felt. The back end is chosen
/// once per game session from the device's OS level (OldVibrate below 26, NewVibrate from 26) and kept in
/// the session. Needs an open session with the registry's defaults. Main thread only.
class Vibration {
public:
    Vibration() = delete;

    /// The OS level from which vibrations are effects with a strength.
    static constexpr int EffectsApiLevel = 26;

    /// One short vibration if "vibration_enabled" is on; nothing otherwise. A failing vibrator never
    /// reaches the caller.
    static void Short();

    /// The OS level the back end was chosen for, and the back end.
    [[nodiscard]] static int apiLevel();
    [[nodiscard]] static IVibrateSystem& vibrate();
};

} // namespace Quorlan::Tapstride::Helpers
