/*
 * Turns a sprite file into an RGBA32 surface by one of two paths. Raster images are decoded and
 * converted. SVG text is read whole, looked up in the optional raster cache by content and size,
 * and rasterised only on a miss, after which the result is offered back to the cache. Failures
 * travel as exceptions whose text gives the reason but not the file, so the caller adds the path.
 */
#include "backends/sdl/SpriteLoader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <SDL2/SDL_image.h>

#include "backends/sdl/SvgRasterCache.h"
#include "backends/sdl/SvgSizing.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open the file");
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SurfacePtr RasteriseSvg(std::string text, int width, int height) {
    if (width > 0 && height > 0) {
        if (auto stretched = StretchSvgTo(text, width, height)) {
            text = std::move(*stretched);
        }
    }
    // The stream reads the text in place without copying it, so the text must stay unchanged until
    // the stream is closed.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (source == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    // Neither SVG loader takes ownership of the stream.
    SurfacePtr surface(width > 0 && height > 0 ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (!surface) {
        throw std::runtime_error(std::string("not a readable SVG: ") + IMG_GetError());
    }
    return surface;
}

SurfacePtr DecodeImage(const std::filesystem::path& file) {
    std::error_code error;
    // With the error code, a failed lookup does not throw by itself; it ends in the same message
    // as a folder or a missing file.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::runtime_error("no such file");
    }
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        throw std::runtime_error(std::string("not a readable image: ") + IMG_GetError());
    }
    return surface;
}

SurfacePtr AsRgba32(SurfacePtr decoded) {
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
        return decoded;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        throw std::runtime_error(std::string("cannot convert the image: ") + SDL_GetError());
    }
    return converted;
}

} // namespace

// Only ASCII letters are lowered, whatever the locale: "a.SVG" gives ".svg" and matches.
bool IsVectorSprite(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return extension == ".svg";
}

SurfacePtr LoadSpriteSurface(const std::filesystem::path& file, int width, int height, SvgRasterCache* rasters) {
    if (!IsVectorSprite(file)) {
        return AsRgba32(DecodeImage(file));
    }
    std::string text = ReadText(file);
    // Only a raster of a given size can be looked up before it is made.
    const bool sized = rasters != nullptr && width > 0 && height > 0;
    if (sized) {
        if (SurfacePtr kept = rasters->Find(text, width, height)) {
            return kept;
        }
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    // RasteriseSvg works on its own copy of the text, so stretching leaves this one untouched and
    // Store uses the same bytes that Find looked up.
    SurfacePtr raster = AsRgba32(RasteriseSvg(text, width, height));
    if (sized) {
        // The time covers rasterising and conversion, not reading the file or the lookup. Store
        // compares it with its minimum: at the default 0.004, a raster made in 0.002 seconds is
        // not kept.
        const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        rasters->Store(text, width, height, *raster, seconds);
    }
    return raster;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
