/*
 * Finds the face for each query in the shared FontLibrary and reads its metrics through SDL_ttf,
 * answering with an empty extent or zero when there is no face.
 */
#include "backends/sdl/SdlTextRasterizer.h"

#include "backends/sdl/FontLibrary.h"

namespace Quorlan::Tapstride::Backends::Sdl {

Engine::TextExtent SdlTextRasterizer::Measure(std::string_view font, int pixelSize, std::string_view text) const {
    TTF_Font* face = fonts->Get(font, pixelSize);
    if (face == nullptr) {
        return {};
    }
    int width = 0;
    if (!text.empty()) {
        int height = 0;
        terminated.assign(text);
        TTF_SizeUTF8(face, terminated.c_str(), &width, &height);
    }
    // The height is the line skip, not the height SDL_ttf measured, so empty text has width 0 but
    // still takes up a full line.
    return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(face))};
}

float SdlTextRasterizer::LineHeight(std::string_view font, int pixelSize) const {
    TTF_Font* face = fonts->Get(font, pixelSize);
    return face == nullptr ? 0.0f : static_cast<float>(TTF_FontLineSkip(face));
}

float SdlTextRasterizer::Ascent(std::string_view font, int pixelSize) const {
    TTF_Font* face = fonts->Get(font, pixelSize);
    return face == nullptr ? 0.0f : static_cast<float>(TTF_FontAscent(face));
}

} // namespace Quorlan::Tapstride::Backends::Sdl
