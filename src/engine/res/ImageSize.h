#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Quorlan::Tapstride::Engine {

/// The natural size of a picture, in pixels (SVG user units).
struct ImageSize {
    float width = 0;
    float height = 0;
};

/// The size the root <svg> element declares: its width and height attributes (plain or "px" numbers),
/// else its viewBox. Empty when neither can be read.
std::optional<ImageSize> ReadSvgSize(std::string_view svgText);

/// The size in a PNG's header (IHDR). Empty when the bytes are not a PNG.
std::optional<ImageSize> ReadPngSize(std::string_view fileBytes);

/// Reads the file and dispatches on its extension (.svg or .png, any case). Empty when the file cannot be
/// read or its size cannot be found.
std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file);

} // namespace Quorlan::Tapstride::Engine
