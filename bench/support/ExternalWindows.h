#pragma once

#include <sys/types.h>

#include <memory>

namespace Quorlan::Tapstride::Bench {

/// Moves another process's top-level windows as a window manager would (found by the _NET_WM_PID SDL
/// sets): hides, shows and resizes them. Works on an X11 display; elsewhere open() is false.
class ExternalWindows {
public:
    ExternalWindows();
    ~ExternalWindows();
    ExternalWindows(const ExternalWindows&) = delete;
    ExternalWindows& operator=(const ExternalWindows&) = delete;

    [[nodiscard]] bool open() const;
    void Hide(pid_t pid);
    void Show(pid_t pid);
    void Resize(pid_t pid, unsigned width, unsigned height);

private:
    struct Display;
    std::unique_ptr<Display> display;
};

} // namespace Quorlan::Tapstride::Bench
