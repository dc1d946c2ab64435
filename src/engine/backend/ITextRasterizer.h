#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {

struct TextExtent {
    float width = 0;
    float height = 0;
};

/// Font metrics for laying text out above the backend. Sizes and results are in canvas units.
/// `font` is a font resource name ("RobotoSlab-Regular"); an unknown font is measured with the default font.
class ITextRasterizer {
public:
    virtual ~ITextRasterizer() = default;

    /// One line, no wrapping: the advance width of the UTF-8 text and the line height.
    [[nodiscard]] virtual TextExtent Measure(std::string_view font, int pixelSize, std::string_view text) const = 0;
    /// Distance between the tops of two successive lines.
    [[nodiscard]] virtual float LineHeight(std::string_view font, int pixelSize) const = 0;
    /// From the top of the line box to the baseline.
    [[nodiscard]] virtual float Ascent(std::string_view font, int pixelSize) const = 0;
};

} // namespace Quorlan::Tapstride::Engine
