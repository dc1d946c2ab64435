#pragma once

#include <string_view>

#include "engine/backend/ITextRasterizer.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextLayoutResult.h"

namespace Quorlan::Tapstride::Engine {

/// Lays text out in a rectangle: wrapping, the nine alignments, line spacing, vertical truncation and
/// best fit. Measures through the device's text metrics, so the result matches what is drawn.
class TextLayout {
public:
    explicit TextLayout(const ITextRasterizer& textMetrics) : metrics(textMetrics) {}

    [[nodiscard]] TextLayoutResult Generate(std::string_view text, const TextGenerationSettings& settings) const;

    /// Width of the text on one line per explicit line break, at the settings' font size.
    [[nodiscard]] float PreferredWidth(std::string_view text, const TextGenerationSettings& settings) const;
    /// Height of all lines, wrapped at the settings' width when wrapping, at the settings' font size.
    [[nodiscard]] float PreferredHeight(std::string_view text, const TextGenerationSettings& settings) const;

private:
    [[nodiscard]] int BestFitSize(std::string_view text, const TextGenerationSettings& settings) const;
    [[nodiscard]] bool Fits(std::string_view text, const TextGenerationSettings& settings, int size) const;

    const ITextRasterizer& metrics;
};

} // namespace Quorlan::Tapstride::Engine
