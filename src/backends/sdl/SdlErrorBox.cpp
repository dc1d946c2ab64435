/*
 * Shows SDL's modal error box with no parent window, copying both views into std::string because
 * SDL needs null-terminated text.
 */
#include "backends/sdl/SdlErrorBox.h"

#include <string>

#include <SDL.h>

namespace Quorlan::Tapstride::Backends::Sdl {

bool ShowErrorBox(std::string_view title, std::string_view message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(message).c_str(),
                                    nullptr) == 0;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
