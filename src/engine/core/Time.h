#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Engine {

class EngineLoop;
class RoutineScheduler;

/// Frame timing, read by components. The loop advances it once per frame from the backend's measured
/// (or, headless, scripted) frame time; inside a fixed step deltaTime() and time() report the fixed step.
class Time {
public:
    /// Scaled seconds since the previous frame (the fixed step inside FixedUpdate), capped at
    /// maximumDeltaTime() so a long stall does not turn into one huge step.
    static float deltaTime();
    /// Real seconds since the previous frame, unscaled and uncapped.
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void maximumDeltaTime(float seconds);
    /// Scaled seconds since start-up (the fixed clock inside FixedUpdate).
    static double time();
    static double unscaledTime();
    /// Real seconds the loop has been fed since start-up.
    static double realtimeSinceStartup();
    /// Frames begun since start-up; 1 during the first frame.
    static std::uint64_t frameCount();
    /// 0 pauses scaled time (and the fixed steps); 1 is normal speed. Negative values are taken as 0.
    static float timeScale();
    static void timeScale(float scale);
    /// True while the loop runs fixed steps.
    static bool inFixedTimeStep();

private:
    friend class EngineLoop;
    friend class RoutineScheduler;
    static void Reset();
    /// The frame's scaled and real clocks, also inside fixed steps (routines wait on these).
    static double frameTime();
    static double frameRealtime();
    static void BeginFrame(double unscaledSeconds);
    static void EnterFixedStep(double fixedTime);
    static void LeaveFixedStep();
};

} // namespace Quorlan::Tapstride::Engine
