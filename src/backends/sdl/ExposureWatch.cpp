/*
 * Raises a flag from an SDL event watch when a window event means the picture may need drawing
 * again; the destructor must pass the same callback and object pointer, since SDL matches both to
 * remove the watch.
 */
#include "backends/sdl/ExposureWatch.h"

#include <SDL2/SDL_events.h>

namespace Quorlan::Tapstride::Backends::Sdl {

ExposureWatch::ExposureWatch() {
    SDL_AddEventWatch(&ExposureWatch::OnEvent, this);
}

ExposureWatch::~ExposureWatch() {
    SDL_DelEventWatch(&ExposureWatch::OnEvent, this);
}

int ExposureWatch::OnEvent(void* self, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: static_cast<ExposureWatch*>(self)->exposed = true; break;
    default: break;
    }
    // SDL ignores what an event watch returns, so 0 drops nothing.
    return 0;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
