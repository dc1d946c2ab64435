#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlan::Tapstride::Engine {

/// One line of wrapped text with its measured width.
struct WrappedLine {
    std::string text;
    float width = 0;
    /// True when a word wider than the box had to be cut inside it; best fit treats this as not fitting.
    bool brokeWord = false;
};

/// Splits text into lines: at every '\n', and, when wrapping, greedily at spaces so that each line is at
/// most `maxWidth` wide. A word wider than the box is cut between code points. Spaces at a wrap point
/// are dropped; spaces that open a paragraph are kept.
class TextWrapper {
public:
    using MeasureWidth = std::function<float(std::string_view)>;

    explicit TextWrapper(MeasureWidth measureWidth) : measure(std::move(measureWidth)) {}

    [[nodiscard]] std::vector<WrappedLine> Wrap(std::string_view text, float maxWidth) const;
    /// Lines only at explicit line breaks.
    [[nodiscard]] std::vector<WrappedLine> SplitLines(std::string_view text) const;

private:
    void WrapParagraph(std::string_view paragraph, float maxWidth, std::vector<WrappedLine>& lines) const;
    void CutWord(std::string_view word, float maxWidth, std::vector<WrappedLine>& lines, std::string& current) const;
    [[nodiscard]] bool FitsIn(std::string_view text, float maxWidth) const;
    void Emit(std::string text, bool brokeWord, std::vector<WrappedLine>& lines) const;

    MeasureWidth measure;
};

} // namespace Quorlan::Tapstride::Engine
