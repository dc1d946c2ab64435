#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"

namespace Quorlan::Tapstride::Engine {
class GameObject;
class IRenderer;
class ScriptedInputSource;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Platform {
class FakeClock;
class IAdNetwork;
} // namespace Quorlan::Tapstride::Platform

namespace Quorlan::Tapstride::App {

class IConVarInspector;

/// Plays an automation script on the real frame loop: every frame it runs is a whole frame of the game,
/// and every tap goes through the same input path as a player's (queued pointer events, the event system's
/// raycast, the button's click).
///
/// Timing: `frames N` runs N frames; `seconds S` runs S / frameSeconds frames, rounded up. Every pointer,
/// touch, text, focus and pause command queues its event and runs one frame so the game has seen it
/// before the next line; `tap` is down, one frame, up, one frame. Clock, screenshot, dump and expect
/// commands run no frame. The fake clock, when given, moves with the frames (frameSeconds each) as well as
/// by `clock` commands, so game time and wall time agree as they would on a device.
class AutomationDriver {
public:
    struct Devices {
        /// Runs one frame of the game; returns false when the game wants to stop (its window was closed or
        /// it asked to quit), which ends the script early without failing it.
        std::function<bool()> runFrame;
        /// Where the driver queues pointer, text and app events for the next frame.
        Engine::ScriptedInputSource* input = nullptr;
        /// Takes the screenshots (of the last rendered frame).
        Engine::IRenderer* renderer = nullptr;
        /// Null: clock commands fail as script errors.
        Platform::FakeClock* clock = nullptr;
        /// Whose adverts the `ad` commands finish or close. Null: they fail as script errors.
        Platform::IAdNetwork* adNetwork = nullptr;
        /// Null: convar commands fail as script errors.
        const IConVarInspector* conVars = nullptr;
        /// Where dump commands write.
        std::ostream* output = nullptr;
        double frameSeconds = 1.0 / 60.0;
    };

    /// Throws std::invalid_argument when runFrame, input, renderer or output is missing.
    explicit AutomationDriver(Devices devices);

    /// Runs the commands in order. Throws ScriptError naming the script and line of the first command that
    /// fails (missing object, failed expectation, an error escaping the game during its frames).
    void Run(const std::vector<ScriptCommand>& commands, const std::string& scriptName);

    /// Runs frames outside a script (a --frames run); false when the game stopped early.
    bool RunFrames(std::int64_t count);

    /// Saves a screenshot of the last frame, running one first when none has run yet.
    void SaveScreenshot(const std::filesystem::path& file);

    [[nodiscard]] std::uint64_t framesRun() const { return frames; }
    /// True once the game asked to stop or the script said quit.
    [[nodiscard]] bool stopped() const { return stopRequested; }

private:
    class CommandRunner;

    bool RunFrame();
    void AdvanceClockByOneFrame();

    Devices devices;
    std::uint64_t frames = 0;
    bool stopRequested = false;
    // Milliseconds the clock has moved with the frames, rounded per frame from the exact total, so 60
    // frames move it by exactly one second.
    std::int64_t clockFrameMilliseconds = 0;
};

} // namespace Quorlan::Tapstride::App
