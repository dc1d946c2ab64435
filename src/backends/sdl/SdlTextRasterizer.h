#pragma once

#include <string>

#include "engine/backend/ITextRasterizer.h"

namespace Quorlan::Tapstride::Backends::Sdl {

class FontLibrary;

/// Font metrics from SDL_ttf, measured at the requested size in canvas units (fonts open at that
/// many pixels), so layout matches what DrawListRenderer draws at the reference scale. Needs no
/// video subsystem: the headless backend lays text out with the same metrics as the window.
class SdlTextRasterizer final : public Engine::ITextRasterizer {
public:
    explicit SdlTextRasterizer(FontLibrary& library) : fonts(&library) {}

    [[nodiscard]] Engine::TextExtent Measure(std::string_view font, int pixelSize,
                                             std::string_view text) const override;
    [[nodiscard]] float LineHeight(std::string_view font, int pixelSize) const override;
    [[nodiscard]] float Ascent(std::string_view font, int pixelSize) const override;

private:
    FontLibrary* fonts;
    mutable std::string terminated; // SDL_ttf wants C strings; reused so measuring does not allocate
};

} // namespace Quorlan::Tapstride::Backends::Sdl
