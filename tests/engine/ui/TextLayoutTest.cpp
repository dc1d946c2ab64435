#include <gtest/gtest.h>

#include "engine/backend/FixedAdvanceTextRasterizer.h"
#include "engine/ui/text/TextLayout.h"

namespace Quorlan::Tapstride::Engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Vertical overflow is allowed so that a low box drops no lines unless a test asks for
    // truncation. Horizontal overflow keeps its default, which wraps; the preferred size test
    // relies on that.
    TextGenerationSettings Box(float width, float height, int size = 10) {
        TextGenerationSettings settings;
        settings.font = "RobotoSlab-Regular";
        settings.fontSize = size;
        settings.width = width;
        settings.height = height;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        return settings;
    }
    std::vector<std::string> LineTexts(const TextLayoutResult& result) {
        std::vector<std::string> texts;
        for (const auto& line : result.lines)
            texts.push_back(line.text);
        return texts;
    }
    // Every code point advances half the font size; lines are one font size high.
    FixedAdvanceTextRasterizer metrics{0.5f, 1.0f, 0.8f};
    // Built from metrics, so it must stay declared after it: members are initialised in
    // declaration order.
    TextLayout layout{metrics};
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndCutsWordsWiderThanTheBox) {
    struct Case {
        std::string text;
        float width;
        HorizontalWrapMode mode;
        std::vector<std::string> lines;
    };
    // At 5 per character "hello world" is 55 wide, so it fits in 60 but not in 30. Spaces at a
    // break vanish while leading ones stay, and an empty line between two newlines is kept. A word
    // cut at width 20 leaves "o" on its own line, since the next word starts afresh. The two-byte
    // é counts as one character, so it fits beside "h" in 10. With Overflow only newlines break,
    // and empty text gives no lines at all.
    const Case cases[] = {
        {"hello world foo", 60, HorizontalWrapMode::Wrap, {"hello world", "foo"}},
        {"hello world foo", 30, HorizontalWrapMode::Wrap, {"hello", "world", "foo"}},
        {"hello   world", 30, HorizontalWrapMode::Wrap, {"hello", "world"}},
        {"  indented", 100, HorizontalWrapMode::Wrap, {"  indented"}},
        {"hello world", 20, HorizontalWrapMode::Wrap, {"hell", "o", "worl", "d"}},
        {"h\xC3\xA9llo", 10, HorizontalWrapMode::Wrap, {"h\xC3\xA9", "ll", "o"}},
        {"a\n\nb", 100, HorizontalWrapMode::Wrap, {"a", "", "b"}},
        {"hello world foo", 30, HorizontalWrapMode::Overflow, {"hello world foo"}},
        {"one\ntwo", 5, HorizontalWrapMode::Overflow, {"one", "two"}},
        {"", 100, HorizontalWrapMode::Wrap, {}},
    };
    for (const auto& c : cases) {
        auto settings = Box(c.width, 1000);
        settings.horizontalOverflow = c.mode;
        EXPECT_EQ(LineTexts(layout.Generate(c.text, settings)), c.lines) << c.text << " in " << c.width;
    }
}

TEST_F(TextLayoutTest, PlacesTheBlockByEachOfTheNineAlignments) {
    struct Case {
        TextAnchor anchor;
        float x;
        float top;
    };
    // One line "abcd": 20 wide and 10 high in a 100 x 100 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 100}, {TextAnchor::UpperCenter, 40, 100}, {TextAnchor::UpperRight, 80, 100},
        {TextAnchor::MiddleLeft, 0, 55}, {TextAnchor::MiddleCenter, 40, 55}, {TextAnchor::MiddleRight, 80, 55},
        {TextAnchor::LowerLeft, 0, 10},  {TextAnchor::LowerCenter, 40, 10},  {TextAnchor::LowerRight, 80, 10},
    };
    // Centring gives (100 - 20) / 2 = 40 across and a top of (100 + 10) / 2 = 55. Lower anchors
    // put the top at 10, one line height above the bottom.
    for (const auto& c : cases) {
        auto settings = Box(100, 100);
        settings.alignment = c.anchor;
        auto result = layout.Generate("abcd", settings);
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_FLOAT_EQ(result.lines[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(result.lines[0].top, c.top) << static_cast<int>(c.anchor);
        // The ascent is 0.8 of the size, so the baseline is 8 below the top.
        EXPECT_FLOAT_EQ(result.lines[0].baseline, c.top - 8);
    }
}

TEST_F(TextLayoutTest, LineSpacingSeparatesLinesAndEachLineIsAlignedOnItsOwn) {
    auto settings = Box(100, 100);
    settings.lineSpacing = 1.5f;
    settings.alignment = TextAnchor::MiddleRight;
    auto result = layout.Generate("abcd\nab", settings);
    ASSERT_EQ(result.lines.size(), 2u);
    // Lines are 10 x 1.5 = 15 apart, and the last one adds just its own height: 15 + 10 = 25.
    EXPECT_FLOAT_EQ(result.height, 25);
    // Centred in 100, the block's top is 50 + 12.5, and the second line follows 15 lower.
    EXPECT_FLOAT_EQ(result.lines[0].top, 62.5f);
    EXPECT_FLOAT_EQ(result.lines[1].top, 47.5f);
    EXPECT_FLOAT_EQ(result.lines[0].x, 80);
    // "ab" is 10 wide and ends at the right edge by itself: 100 - 10 = 90. It is not lined up with
    // the start of the wider line.
    EXPECT_FLOAT_EQ(result.lines[1].x, 90);
    EXPECT_FLOAT_EQ(result.width, 20);
}

TEST_F(TextLayoutTest, TruncateDropsWholeLinesBelowTheBoxButKeepsTheFirst) {
    // Three lines need 30. The second ends at 20 and fits, while the third would end at 30 and is
    // dropped whole.
    auto settings = Box(100, 25);
    settings.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_EQ(LineTexts(layout.Generate("a\nb\nc", settings)), (std::vector<std::string>{"a", "b"}));
    // Not even one line of 10 fits in 4, yet the first is kept so that the text does not
    // disappear.
    settings.height = 4;
    EXPECT_EQ(LineTexts(layout.Generate("a\nb\nc", settings)), (std::vector<std::string>{"a"}));
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(layout.Generate("a\nb\nc", settings).lines.size(), 3u);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFitsWithoutCuttingWords) {
    struct Case {
        std::string text;
        float width;
        float height;
        HorizontalWrapMode mode;
        int expected;
    };
    const Case cases[] = {
        {"1234567890", 100, 40, HorizontalWrapMode::Overflow, 20},   // width decides: 10 x s/2 <= 100
        {"1234567890", 1000, 15, HorizontalWrapMode::Overflow, 15},  // height decides
        {"1234567890", 1000, 100, HorizontalWrapMode::Overflow, 40}, // held at the maximum
        {"123456789012", 100, 200, HorizontalWrapMode::Wrap, 16},    // shrinks rather than split the number
        {"aaaa bbbb", 40, 40, HorizontalWrapMode::Wrap, 20},         // wraps onto two lines of 20
        {"a very long text that never fits", 10, 5, HorizontalWrapMode::Wrap, 10}, // falls to the minimum
    };
    for (const auto& c : cases) {
        // No case expects the base size of 12, so a layout that ignored best fit would fail every
        // one of them.
        auto settings = Box(c.width, c.height, 12);
        settings.horizontalOverflow = c.mode;
        settings.resizeTextForBestFit = true;
        settings.resizeTextMinSize = 10;
        settings.resizeTextMaxSize = 40;
        // For the twelve digits, size 16 gives 12 x 8 = 96, while 17 would give 102 and cut the
        // number. "aaaa bbbb" at 20 fills its box exactly in both directions, so an exact fit
        // counts as fitting.
        EXPECT_EQ(layout.Generate(c.text, settings).fontSize, c.expected) << c.text;
    }
}

TEST_F(TextLayoutTest, PreferredSizeUsesTheFontSizeAndWrapsOnlyWhenWrapping) {
    auto settings = Box(30, 10, 10);
    // The width is that of the widest line before wrapping, 11 x 5 = 55, even though the box is
    // only 30 wide.
    EXPECT_FLOAT_EQ(layout.PreferredWidth("hello world\nab", settings), 55);
    // Here the box width does matter: 55 does not fit in 30, so there are two lines of 10. The box
    // height of 10 does not limit the result.
    EXPECT_FLOAT_EQ(layout.PreferredHeight("hello world", settings), 20);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(layout.PreferredHeight("hello world", settings), 10);
    EXPECT_FLOAT_EQ(layout.PreferredHeight("", settings), 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
