#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Backends::Sdl {

/// Rewrites the root element so that the drawing fills exactly width x height, stretching when
/// the aspect differs: SDL_image's sized SVG load keeps the aspect ratio, while a sprite drawn into
/// a rect of another shape must be stretched the way the UI lays it out. Returns empty when the
/// root element cannot be read (the caller then rasterises as the file says).
std::optional<std::string> StretchSvgTo(std::string_view svg, int width, int height);

} // namespace Quorlan::Tapstride::Backends::Sdl
