#include "engine/core/Time.h"

#include <algorithm>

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
Clock clock;
} // namespace

float Time::deltaTime() {
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock.unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return clock.fixedDeltaTime;
}
void Time::fixedDeltaTime(float seconds) {
    clock.fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::maximumDeltaTime() {
    return clock.maximumDeltaTime;
}
void Time::maximumDeltaTime(float seconds) {
    clock.maximumDeltaTime = std::max(seconds, 0.0001f);
}
double Time::time() {
    return clock.inFixedStep ? clock.fixedTime : clock.time;
}
double Time::unscaledTime() {
    return clock.unscaledTime;
}
double Time::realtimeSinceStartup() {
    return clock.realtime;
}
std::uint64_t Time::frameCount() {
    return clock.frameCount;
}
float Time::timeScale() {
    return clock.timeScale;
}
void Time::timeScale(float scale) {
    clock.timeScale = std::max(scale, 0.0f);
}
bool Time::inFixedTimeStep() {
    return clock.inFixedStep;
}

void Time::Reset() {
    clock = Clock{};
}

double Time::frameTime() {
    return clock.time;
}
double Time::frameRealtime() {
    return clock.realtime;
}

void Time::BeginFrame(double unscaledSeconds) {
    unscaledSeconds = std::max(unscaledSeconds, 0.0);
    ++clock.frameCount;
    clock.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    clock.unscaledTime += unscaledSeconds;
    clock.realtime += unscaledSeconds;
    double scaled = std::min(unscaledSeconds, static_cast<double>(clock.maximumDeltaTime)) * clock.timeScale;
    clock.deltaTime = static_cast<float>(scaled);
    clock.time += scaled;
}

void Time::EnterFixedStep(double fixedTime) {
    clock.fixedTime = fixedTime;
    clock.inFixedStep = true;
}

void Time::LeaveFixedStep() {
    clock.inFixedStep = false;
}

} // namespace Quorlan::Tapstride::Engine
