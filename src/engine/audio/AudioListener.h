#pragma once

namespace Quorlan::Tapstride::Engine {

/// The listener of every sound: its volume scales everything played (the master volume). Not stored.
class AudioListener {
public:
    [[nodiscard]] static float volume();
    /// Clamped to 0..1 and passed to the device at once.
    static void volume(float value);
};

} // namespace Quorlan::Tapstride::Engine
