/*
 * Keeps frame timing in a Clock held by the current EngineContext, which is looked up again on
 * each access. BeginFrame advances it, feeding the real counters the raw duration and the scaled
 * ones the capped, scaled duration. EnterFixedStep and LeaveFixedStep bracket fixed stepping;
 * between them deltaTime and time answer from the fixed clock, while frameTime and frameRealtime
 * keep reporting the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/scene/EngineContext.h"

namespace Quorlan::Tapstride::Engine {

namespace {
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedTime = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

Clock& TheClock() {
    return EngineContext::Current().Get<Clock>();
}
} // namespace

float Time::deltaTime() {
    return TheClock().inFixedStep ? TheClock().fixedDeltaTime : TheClock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return TheClock().fixedDeltaTime;
}
void Time::fixedDeltaTime(float seconds) {
    TheClock().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::maximumDeltaTime() {
    return TheClock().maximumDeltaTime;
}
void Time::maximumDeltaTime(float seconds) {
    TheClock().maximumDeltaTime = std::max(seconds, 0.0001f);
}
double Time::time() {
    return TheClock().inFixedStep ? TheClock().fixedTime : TheClock().time;
}
double Time::unscaledTime() {
    return TheClock().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return TheClock().realtime;
}
std::uint64_t Time::frameCount() {
    return TheClock().frameCount;
}
float Time::timeScale() {
    return TheClock().timeScale;
}
void Time::timeScale(float scale) {
    TheClock().timeScale = std::max(scale, 0.0f);
}
bool Time::inFixedTimeStep() {
    return TheClock().inFixedStep;
}

void Time::Reset() {
    // Settings return to their defaults along with the counters, including time scale, fixed step
    // and maximum step.
    TheClock() = Clock{};
}

double Time::frameTime() {
    return TheClock().time;
}
double Time::frameRealtime() {
    return TheClock().realtime;
}

void Time::BeginFrame(double unscaledSeconds) {
    Clock& clock = TheClock();
    unscaledSeconds = std::max(unscaledSeconds, 0.0);
    ++clock.frameCount;
    clock.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    clock.unscaledTime += unscaledSeconds;
    clock.realtime += unscaledSeconds;
    // The cap applies before the scale: a 0.5 s frame at time scale 0.5 is cut to 1/3 s and adds
    // about 0.167 s of scaled time, while the real clocks gain the full 0.5 s.
    double scaled = std::min(unscaledSeconds, static_cast<double>(clock.maximumDeltaTime)) * clock.timeScale;
    clock.deltaTime = static_cast<float>(scaled);
    clock.time += scaled;
}

void Time::EnterFixedStep(double fixedTime) {
    Clock& clock = TheClock();
    clock.fixedTime = fixedTime;
    clock.inFixedStep = true;
}

void Time::LeaveFixedStep() {
    TheClock().inFixedStep = false;
}

} // namespace Quorlan::Tapstride::Engine
