#pragma once

#include <filesystem>
#include <string>

namespace Quorlan::Tapstride::App::Testing {

/// How far apart two pictures are.
struct ImageDifference {
    bool sameSize = false;
    /// Pixels with some channel (RGBA) off by more than the tolerance, over all pixels.
    double differingFraction = 1;
    /// The largest difference of one channel anywhere, 0..255.
    int largestChannelDifference = 255;
};

/// Compares two PNG files pixel by pixel. Throws std::runtime_error when one cannot be read.
[[nodiscard]] ImageDifference ComparePngFiles(const std::filesystem::path& actual,
                                              const std::filesystem::path& expected, int channelTolerance);

/// Writes a picture of where two same-sized PNG files differ: the expected picture dimmed, with the pixels
/// beyond the tolerance in red, for a person to see what moved.
void WriteDifferenceImage(const std::filesystem::path& actual, const std::filesystem::path& expected,
                          int channelTolerance, const std::filesystem::path& out);

/// Paints a square of solid colour into a PNG file, in place (tests of the comparison itself).
void PaintSquare(const std::filesystem::path& file, int x, int y, int size, unsigned char grey);

} // namespace Quorlan::Tapstride::App::Testing
