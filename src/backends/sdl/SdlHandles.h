#pragma once

#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

namespace Quorlan::Tapstride::Backends::Sdl {

// SDL hands out raw pointers with matching free functions; these owners make the
// pairing impossible to get wrong and keep ownership visible in the types.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const noexcept { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const noexcept { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const noexcept { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const noexcept { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const noexcept { Mix_FreeChunk(chunk); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;

} // namespace Quorlan::Tapstride::Backends::Sdl
