/*
 * Derives text metrics from the code point count and the pixel size alone, ignoring the font.
 */
#include "engine/backend/FixedAdvanceTextRasterizer.h"

namespace Quorlan::Tapstride::Engine {

int FixedAdvanceTextRasterizer::CodePoints(std::string_view text) {
    int count = 0;
    // Continuation bytes have 10 as their top two bits; the two bytes C3 A9 therefore count as
    // one.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

TextExtent FixedAdvanceTextRasterizer::Measure(std::string_view font, int pixelSize, std::string_view text) const {
    // With the default factors, 4 code points at size 20 measure 40 by 25.
    return {static_cast<float>(CodePoints(text)) * advance * static_cast<float>(pixelSize),
            LineHeight(font, pixelSize)};
}

float FixedAdvanceTextRasterizer::LineHeight(std::string_view, int pixelSize) const {
    return lineHeight * static_cast<float>(pixelSize);
}

float FixedAdvanceTextRasterizer::Ascent(std::string_view, int pixelSize) const {
    return ascent * static_cast<float>(pixelSize);
}

} // namespace Quorlan::Tapstride::Engine
