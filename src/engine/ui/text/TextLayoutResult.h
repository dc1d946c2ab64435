#pragma once

#include <string>
#include <vector>

namespace Quorlan::Tapstride::Engine {

/// One line placed in its rectangle. Coordinates are in the rectangle's own space: origin at its
/// bottom-left corner, y up.
struct PlacedLine {
    std::string text;
    float x = 0;        // left end of the line
    float top = 0;      // top of the line box
    float baseline = 0; // top minus the font's ascent
    float width = 0;
};

struct TextLayoutResult {
    int fontSize = 0; // the size used: the chosen size under best fit
    float lineHeight = 0;
    std::vector<PlacedLine> lines;
    float width = 0;  // widest line
    float height = 0; // from the first line's top to the last line's bottom
};

} // namespace Quorlan::Tapstride::Engine
