#pragma once

#include <filesystem>

#include "backends/sdl/FontLibrary.h"
#include "backends/sdl/SdlLibraries.h"
#include "backends/sdl/SpriteSurfaceCache.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// What every renderer of one backend shares: the SDL libraries kept open, the opened fonts and
/// the decoded sprites. Declared in that order so the libraries outlive what they made.
struct RenderResources {
    /// `assetsFolder` is where sprite paths are relative to; empty means the engine's assets folder.
    explicit RenderResources(const std::filesystem::path& assetsFolder = {});

    SdlLibraries libraries;
    FontLibrary fonts;
    SpriteSurfaceCache sprites;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
