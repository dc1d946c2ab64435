/*
 * Turns a string and its settings into placed lines. Generate settles the font size, breaks the
 * text at that size, drops lines from the bottom when truncating, then gives each remaining line
 * its x, top and baseline. BreakIntoLines also serves the two Preferred queries and Fits, so
 * measuring and placing agree on where lines end. The Preferred queries use settings.fontSize even
 * under best fit, where Generate may settle on another size.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <vector>

#include "engine/ui/text/TextWrapper.h"

namespace Quorlan::Tapstride::Engine {

namespace {

// Absorbs float rounding, so a block or line a hair over the box still counts as fitting. Fits
// applies it to widths too.
constexpr float HeightTolerance = 0.001f;

struct Lines {
    std::vector<WrappedLine> lines;
    float lineHeight = 0;
    float advance = 0; // distance from one line's top to the next
};

Lines BreakIntoLines(const ITextRasterizer& metrics, std::string_view text, const TextGenerationSettings& settings,
                     int size) {
    // Measures at `size`, not settings.fontSize, so that best fit can try other sizes. The lambda
    // captures by reference, so the wrapper must not outlive this call.
    TextWrapper wrapper([&](std::string_view line) { return metrics.Measure(settings.font, size, line).width; });
    Lines result;
    result.lines = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? wrapper.Wrap(text, settings.width)
                                                                           : wrapper.SplitLines(text);
    result.lineHeight = metrics.LineHeight(settings.font, size);
    result.advance = result.lineHeight * settings.lineSpacing;
    return result;
}

float BlockHeight(std::size_t lineCount, const Lines& lines) {
    // Without this, lineCount - 1 would wrap around to a huge unsigned value.
    if (lineCount == 0) return 0;
    return lines.lineHeight + static_cast<float>(lineCount - 1) * lines.advance;
}

// Column and Row depend on TextAnchor listing its values row by row from the upper left.
// LowerCenter is 7, so 7 % 3 = 1 is the centre column and 7 / 3 = 2 the bottom row; reordering the
// enum would misplace text.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

} // namespace

TextLayoutResult TextLayout::Generate(std::string_view text, const TextGenerationSettings& settings) const {
    int size = settings.resizeTextForBestFit ? BestFitSize(text, settings) : settings.fontSize;
    Lines broken = BreakIntoLines(metrics, text, settings, size);

    std::size_t shown = broken.lines.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // Whole lines only; the first line always shows, so a label squeezed a little still reads.
        while (shown > 1 && BlockHeight(shown, broken) > settings.height + HeightTolerance)
            --shown;
    }

    TextLayoutResult result;
    result.fontSize = size;
    result.lineHeight = broken.lineHeight;
    // Counts only the lines kept, so middle and lower alignment place the visible block, not the
    // full text.
    result.height = BlockHeight(shown, broken);

    // y points up, so this is the block's upper edge. A block 40 high in a box of 100 starts at
    // 100, 70 or 40 for the upper, middle and lower rows.
    float blockTop = 0;
    switch (Row(settings.alignment)) {
    case 0: blockTop = settings.height; break;
    case 1: blockTop = (settings.height + result.height) / 2; break;
    default: blockTop = result.height; break;
    }
    float ascent = metrics.Ascent(settings.font, size);
    for (std::size_t i = 0; i < shown; ++i) {
        WrappedLine& line = broken.lines[i];
        PlacedLine placed;
        // A line wider than the box gets a negative x here when centred or right-aligned, and so
        // sticks out on the left.
        switch (Column(settings.alignment)) {
        case 0: placed.x = 0; break;
        case 1: placed.x = (settings.width - line.width) / 2; break;
        default: placed.x = settings.width - line.width; break;
        }
        placed.top = blockTop - static_cast<float>(i) * broken.advance;
        placed.baseline = placed.top - ascent;
        placed.width = line.width;
        placed.text = std::move(line.text);
        result.width = std::max(result.width, placed.width);
        result.lines.push_back(std::move(placed));
    }
    return result;
}

float TextLayout::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) const {
    TextGenerationSettings unwrapped = settings;
    // Overflow mode makes BreakIntoLines ignore settings.width, which would otherwise cap the
    // answer.
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    Lines broken = BreakIntoLines(metrics, text, unwrapped, settings.fontSize);
    float width = 0;
    for (const auto& line : broken.lines)
        width = std::max(width, line.width);
    return width;
}

float TextLayout::PreferredHeight(std::string_view text, const TextGenerationSettings& settings) const {
    Lines broken = BreakIntoLines(metrics, text, settings, settings.fontSize);
    return BlockHeight(broken.lines.size(), broken);
}

int TextLayout::BestFitSize(std::string_view text, const TextGenerationSettings& settings) const {
    // Keeps the range valid for odd settings: a minimum of 50 with a maximum of 40 gives 40 for
    // both ends, and sizes below 1 are raised to 1.
    int low = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
    int high = std::max(low, settings.resizeTextMaxSize);
    if (Fits(text, settings, high)) return high;
    // Fitting only gets easier as the size falls, so the largest size that fits is found by bisection.
    int best = low;
    // With a range of 10 to 40 and 17 the largest fit, the sizes tried after 40 are 24, 16, 20, 18
    // and 17. If nothing fits, best stays at low and the text is laid out at that size anyway.
    int lo = low;
    int hi = high - 1;
    while (lo <= hi) {
        int middle = lo + (hi - lo) / 2;
        if (Fits(text, settings, middle)) {
            best = middle;
            lo = middle + 1;
        } else {
            hi = middle - 1;
        }
    }
    return best;
}

// Tests every line against both dimensions whatever the overflow modes say, so best fit shrinks
// even text that is allowed to run over.
bool TextLayout::Fits(std::string_view text, const TextGenerationSettings& settings, int size) const {
    Lines broken = BreakIntoLines(metrics, text, settings, size);
    if (BlockHeight(broken.lines.size(), broken) > settings.height + HeightTolerance) return false;
    for (const auto& line : broken.lines) {
        // A word cut in two, or a line running out of the box, is not a fit: "1.25M" must shrink, not split.
        if (line.brokeWord || line.width > settings.width + HeightTolerance) return false;
    }
    return true;
}

} // namespace Quorlan::Tapstride::Engine
