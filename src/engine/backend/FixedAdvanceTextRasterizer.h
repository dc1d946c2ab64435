#pragma once

#include "engine/backend/ITextRasterizer.h"

namespace Quorlan::Tapstride::Engine {

/// Deterministic metrics for unit tests: every code point advances `advance` x pixelSize, a line is
/// `lineHeight` x pixelSize tall and the baseline sits `ascent` x pixelSize below its top. Newlines are
/// not special (the UI splits lines before measuring).
class FixedAdvanceTextRasterizer final : public ITextRasterizer {
public:
    explicit FixedAdvanceTextRasterizer(float advancePerPixel = 0.5f, float lineHeightPerPixel = 1.25f,
                                        float ascentPerPixel = 1.0f)
        : advance(advancePerPixel), lineHeight(lineHeightPerPixel), ascent(ascentPerPixel) {}

    [[nodiscard]] TextExtent Measure(std::string_view font, int pixelSize, std::string_view text) const override;
    [[nodiscard]] float LineHeight(std::string_view font, int pixelSize) const override;
    [[nodiscard]] float Ascent(std::string_view font, int pixelSize) const override;

    /// UTF-8 code points in `text` (continuation bytes are not counted).
    static int CodePoints(std::string_view text);

private:
    float advance;
    float lineHeight;
    float ascent;
};

} // namespace Quorlan::Tapstride::Engine
