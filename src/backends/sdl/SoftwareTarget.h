#pragma once

#include <filesystem>

#include "backends/sdl/SdlHandles.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// An RGBA surface with SDL's software renderer drawing into it: no window, no GPU, no video
/// subsystem, and the same pixels on every machine. Screenshots of both backends are made here.
class SoftwareTarget {
public:
    /// Throws std::runtime_error when SDL cannot make the surface or the renderer.
    SoftwareTarget(int width, int height);

    [[nodiscard]] SDL_Renderer& renderer() const { return *softwareRenderer; }
    [[nodiscard]] SDL_Surface& surface() const { return *pixels; }
    [[nodiscard]] int width() const { return pixels->w; }
    [[nodiscard]] int height() const { return pixels->h; }

    /// Writes the surface as a PNG, creating the folder; throws std::runtime_error on failure.
    void SavePng(const std::filesystem::path& file) const;

private:
    SurfacePtr pixels; // declared first: the renderer draws into it, so it must go last
    RendererPtr softwareRenderer;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
