#pragma once

#include <filesystem>

#include "backends/sdl/SdlHandles.h"

namespace Quorlan::Tapstride::Backends::Sdl {

class SvgRasterCache;

/// True for vector sprites (.svg, any case): the only kind whose raster size is ours to choose.
bool IsVectorSprite(const std::filesystem::path& file);

/// Decodes one sprite file into an RGBA32 surface.
///
/// SVGs are rasterised at width x height (stretched to that rect; 0 x 0 means the size the file
/// declares); PNGs are decoded at their own size, whatever size is asked. RGBA32 everywhere so
/// that alpha can be sampled the same way for every sprite. Throws std::runtime_error with the
/// reason when the file is missing or cannot be decoded.
///
/// With `rasters`, an SVG of a given size is read from there when it was kept by an earlier run,
/// and a fresh raster is offered to it.
SurfacePtr LoadSpriteSurface(const std::filesystem::path& file, int width, int height,
                             SvgRasterCache* rasters = nullptr);

} // namespace Quorlan::Tapstride::Backends::Sdl
