/*
 * Cuts text into paragraphs at line breaks and, when wrapping, fills lines word by word within
 * each paragraph. WrapParagraph measures the whole candidate line each time and passes a word too
 * wide for a line of its own to CutWord. Finished lines go through Emit, which measures them and
 * stores them with their own copy of the text.
 */
#include "engine/ui/text/TextWrapper.h"

#include "engine/ui/text/Utf8.h"

namespace Quorlan::Tapstride::Engine {

namespace {
// Widths are sums of floats; a line that fits exactly must not wrap because of rounding.
constexpr float WidthTolerance = 0.001f;

// Calls back once more after a final '\n', so "a\n" yields "a" and an empty paragraph. It would
// also call back once for empty text, but SplitLines and Wrap return before that: "" gives no
// lines, "\n" gives two.
template <class OnParagraph> void ForEachParagraph(std::string_view text, OnParagraph onParagraph) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Drops the '\r' of a "\r\n" break, so it does not count towards the line's width.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        onParagraph(paragraph);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}
} // namespace

std::vector<WrappedLine> TextWrapper::SplitLines(std::string_view text) const {
    std::vector<WrappedLine> lines;
    if (text.empty()) return lines;
    ForEachParagraph(text, [&](std::string_view paragraph) { Emit(std::string(paragraph), false, lines); });
    return lines;
}

std::vector<WrappedLine> TextWrapper::Wrap(std::string_view text, float maxWidth) const {
    std::vector<WrappedLine> lines;
    if (text.empty()) return lines;
    ForEachParagraph(text, [&](std::string_view paragraph) { WrapParagraph(paragraph, maxWidth, lines); });
    return lines;
}

// With characters 10 wide and maxWidth 50, "aa bb cc" first grows to "aa bb" (50, fits). Adding "
// cc" makes 80, so "aa bb" is emitted and "cc" starts the next line.
void TextWrapper::WrapParagraph(std::string_view paragraph, float maxWidth, std::vector<WrappedLine>& lines) const {
    std::string current;
    bool lineHasWord = false;
    std::size_t position = 0;
    while (position < paragraph.size()) {
        std::size_t wordStart = paragraph.find_first_not_of(' ', position);
        if (wordStart == std::string_view::npos) break; // trailing spaces are dropped
        std::size_t wordEnd = paragraph.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
        std::string_view spaces = paragraph.substr(position, wordStart - position);
        std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        position = wordEnd;

        std::string candidate = current;
        candidate.append(spaces).append(word);
        if (FitsIn(candidate, maxWidth)) {
            current = std::move(candidate);
            lineHasWord = true;
            continue;
        }
        // The spaces before the word are not carried over here, which is how they vanish at a wrap
        // point.
        if (lineHasWord) {
            Emit(std::move(current), false, lines);
            // A moved-from string has unspecified content, so it must be cleared before reuse.
            current.clear();
        } else {
            current.append(spaces); // a paragraph's opening spaces stay with its first word
        }
        candidate = current + std::string(word);
        if (FitsIn(candidate, maxWidth)) {
            current = std::move(candidate);
        } else {
            CutWord(word, maxWidth, lines, current);
        }
        // After a cut, current holds the word's tail, and the next word may still join it on the
        // same line.
        lineHasWord = true;
    }
    // Also runs for an empty or all-space paragraph, so a blank line keeps its place in the block.
    Emit(std::move(current), false, lines);
}

// Emits all pieces but the last, flagged as broken, and leaves the last in `current` for the
// caller to continue. With characters 10 wide and maxWidth 25, "abcde" emits "ab" and "cd" and
// leaves "e". On entry `current` is empty or holds a paragraph's opening spaces, which count
// towards the first piece's width.
void TextWrapper::CutWord(std::string_view word, float maxWidth, std::vector<WrappedLine>& lines,
                          std::string& current) const {
    while (!word.empty()) {
        // Longest run of code points that fits; at least one, so the loop always advances.
        std::size_t end = Utf8::CodePointLength(word, 0);
        while (end < word.size()) {
            std::size_t next = end + Utf8::CodePointLength(word, end);
            // The first code point is taken without this test, so a box narrower than one
            // character gets one per line, wider than maxWidth.
            if (!FitsIn(current + std::string(word.substr(0, next)), maxWidth)) break;
            end = next;
        }
        current.append(word.substr(0, end));
        word.remove_prefix(end);
        if (!word.empty()) {
            Emit(std::move(current), true, lines);
            current.clear();
        }
    }
}

bool TextWrapper::FitsIn(std::string_view text, float maxWidth) const {
    return measure(text) <= maxWidth + WidthTolerance;
}

void TextWrapper::Emit(std::string text, bool brokeWord, std::vector<WrappedLine>& lines) const {
    float width = text.empty() ? 0.0f : measure(text);
    lines.push_back(WrappedLine{std::move(text), width, brokeWord});
}

} // namespace Quorlan::Tapstride::Engine
