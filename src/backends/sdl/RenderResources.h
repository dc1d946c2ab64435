#pragma once

#include <filesystem>
#include <memory>

#include "backends/sdl/FontLibrary.h"
#include "backends/sdl/SdlLibraries.h"
#include "backends/sdl/SpriteSurfaceCache.h"
#include "backends/sdl/SvgRasterCache.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// What every renderer of one backend shares: the SDL libraries kept open, the opened fonts and
/// the decoded sprites (with the rasters kept on disk, when there is a folder for them). Declared in
/// that order so the libraries outlive what they made.
struct RenderResources {
    /// `assetsFolder` is where sprite paths are relative to; empty means the engine's assets folder.
    /// `rasterCacheFolder` keeps the large SVG rasters between runs; empty keeps none.
    explicit RenderResources(const std::filesystem::path& assetsFolder = {},
                             const std::filesystem::path& rasterCacheFolder = {});

    SdlLibraries libraries;
    FontLibrary fonts;
    std::unique_ptr<SvgRasterCache> rasterCache; // null: nothing kept on disk
    SpriteSurfaceCache sprites;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
