#pragma once

#include "backends/sdl/SdlHandles.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// One line of text rasterised white, ready to be tinted by colour modulation.
struct TextRaster {
    TexturePtr fill;
    TexturePtr outline; // null when drawn without outline; `outlineWidth` larger than fill on every side
    int width = 0;      // of the fill, in raster pixels
    int height = 0;
    int outlineWidth = 0;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
