/*
 * Both pictures are first converted to one four-byte RGBA layout, so that the comparison and the
 * difference picture can walk them byte by byte with the same per-pixel test. A pixel counts as
 * different when its worst channel exceeds the tolerance. Failures to read, convert or write
 * surface as exceptions, while a size mismatch is an ordinary result.
 */
#include "support/app/ImageComparison.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Quorlan::Tapstride::App::Testing {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The picture as 8-bit RGBA in memory order, whatever format the file has.
Surface LoadRgba(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error("cannot convert " + file.string() + ": " + SDL_GetError());
    return rgba;
}

// Steps by `pitch`, the row length in bytes, because SDL may pad rows beyond width * 4.
unsigned char* Row(const SDL_Surface& surface, int y) {
    return static_cast<unsigned char*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

// The bytes are promoted to int before subtracting, so 10 against 250 gives 240 and does not wrap.
int LargestChannelDifference(const unsigned char* a, const unsigned char* b) {
    int largest = 0;
    for (int channel = 0; channel < 4; ++channel)
        largest = std::max(largest, std::abs(a[channel] - b[channel]));
    return largest;
}

void Save(SDL_Surface& surface, const std::filesystem::path& file) {
    if (IMG_SavePNG(&surface, file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

} // namespace

ImageDifference ComparePngFiles(const std::filesystem::path& actual, const std::filesystem::path& expected,
                                int channelTolerance) {
    Surface a = LoadRgba(actual);
    Surface b = LoadRgba(expected);
    ImageDifference difference;
    // The untouched defaults already say "entirely different": sizes unequal, fraction 1, largest
    // difference 255.
    if (a->w != b->w || a->h != b->h) return difference;
    difference.sameSize = true;
    // The default of 255 has to go first, or the running maximum could never show less.
    difference.largestChannelDifference = 0;
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const unsigned char* rowA = Row(*a, y);
        const unsigned char* rowB = Row(*b, y);
        for (int x = 0; x < a->w; ++x) {
            int largest = LargestChannelDifference(rowA + x * 4, rowB + x * 4);
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, largest);
            // A difference equal to the tolerance still passes: with tolerance 2, a channel off by
            // 2 is not counted and one off by 3 is.
            if (largest > channelTolerance) ++differing;
        }
    }
    difference.differingFraction = static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
    return difference;
}

void WriteDifferenceImage(const std::filesystem::path& actual, const std::filesystem::path& expected,
                          int channelTolerance, const std::filesystem::path& out) {
    Surface a = LoadRgba(actual);
    Surface b = LoadRgba(expected);
    // With unequal sizes no file is written, so `out` may not exist afterwards.
    if (a->w != b->w || a->h != b->h) return;
    for (int y = 0; y < a->h; ++y) {
        unsigned char* rowA = Row(*a, y);
        const unsigned char* rowB = Row(*b, y);
        for (int x = 0; x < a->w; ++x) {
            unsigned char* pixel = rowA + x * 4;
            // Decided before the loop below, which overwrites this same pixel of the actual
            // picture with the result.
            bool differs = LargestChannelDifference(pixel, rowB + x * 4) > channelTolerance;
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] =
                    differs ? (channel == 0 ? 255 : 0) : static_cast<unsigned char>(rowB[x * 4 + channel] / 4);
            }
            // Opaque throughout, so a pixel that differs only in alpha still shows as red.
            pixel[3] = 255;
        }
    }
    Save(*a, out);
}

void PaintSquare(const std::filesystem::path& file, int x, int y, int size, unsigned char grey) {
    Surface surface = LoadRgba(file);
    // SDL clips the square to the surface, so one reaching past the edge is painted only in part.
    SDL_Rect square{x, y, size, size};
    SDL_FillRect(surface.get(), &square, SDL_MapRGBA(surface->format, grey, grey, grey, 255));
    Save(*surface, file);
}

} // namespace Quorlan::Tapstride::App::Testing
