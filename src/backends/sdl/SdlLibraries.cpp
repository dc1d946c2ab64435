#include "backends/sdl/SdlLibraries.h"

#include <stdexcept>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {
// Everything SDL runs on the main thread, so a plain counter is enough.
int liveInstances = 0;
} // namespace

SdlLibraries::SdlLibraries() {
    if (liveInstances++ > 0) {
        return;
    }
    if (SDL_Init(0) != 0) {
        --liveInstances;
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    // PNG support is what we ask for; SVG needs no IMG_Init flag.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::string error = IMG_GetError();
        SDL_Quit();
        --liveInstances;
        throw std::runtime_error("SDL_image could not start: " + error);
    }
    if (TTF_Init() != 0) {
        std::string error = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        --liveInstances;
        throw std::runtime_error("SDL_ttf could not start: " + error);
    }
}

SdlLibraries::~SdlLibraries() {
    if (--liveInstances > 0) {
        return;
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

} // namespace Quorlan::Tapstride::Backends::Sdl
