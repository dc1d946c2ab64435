#pragma once

#include <SDL2/SDL_events.h>

#include <atomic>

namespace Quorlan::Tapstride::Backends::Sdl {

/// Notes when the window's pixels may have been lost (uncovered, resized, restored), as SDL queues the
/// events, so a frame that did not change is still drawn again. Watches from construction to destruction.
class ExposureWatch {
public:
    ExposureWatch();
    ~ExposureWatch();
    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;

    /// Whether the window was exposed since the last call.
    [[nodiscard]] bool Take() { return exposed.exchange(false); }

private:
    static int OnEvent(void* self, SDL_Event* event);

    std::atomic<bool> exposed{false};
};

} // namespace Quorlan::Tapstride::Backends::Sdl
