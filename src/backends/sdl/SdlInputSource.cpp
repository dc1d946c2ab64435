#include "backends/sdl/SdlInputSource.h"

#include "backends/sdl/SdlWindow.h"

namespace Quorlan::Tapstride::Backends::Sdl {

void SdlInputSource::Poll(Engine::BackendEvents& into) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Read per event: a resize in the middle of the queue changes where later pointers land.
        if (events.Translate(event, window->SizeInPoints(), into) == WindowRequest::ToggleFullscreen) {
            window->ToggleFullscreen();
        }
    }
}

} // namespace Quorlan::Tapstride::Backends::Sdl
