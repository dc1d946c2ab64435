/*
 * Pairs a 32-bit RGBA surface with a software renderer that draws into it, and encodes that
 * surface as a PNG on request.
 */
#include "backends/sdl/SoftwareTarget.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <SDL2/SDL_image.h>

namespace Quorlan::Tapstride::Backends::Sdl {

SoftwareTarget::SoftwareTarget(int width, int height)
    : pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!pixels) {
        throw std::runtime_error(std::string("Cannot create a surface to render into: ") + SDL_GetError());
    }
    // A throw from here on still destroys the surface, because that member is already constructed.
    softwareRenderer.reset(SDL_CreateSoftwareRenderer(pixels.get()));
    if (!softwareRenderer) {
        throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    }
}

void SoftwareTarget::SavePng(const std::filesystem::path& file) const {
    // The renderer batches its commands; they must reach the pixels before they are read.
    SDL_RenderFlush(softwareRenderer.get());
    std::error_code error;
    // A bare file name has no parent path, so there is no folder to make. A folder that cannot be
    // made is not reported here; the save below then fails and throws.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("Cannot write screenshot " + file.string() + ": " + IMG_GetError());
    }
}

} // namespace Quorlan::Tapstride::Backends::Sdl
