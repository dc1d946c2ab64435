/*
 * Checks, by comparing the rewritten text in full, how an SVG's opening tag is changed to fill a
 * given size, and when that is refused.
 */
#include <gtest/gtest.h>

#include "backends/sdl/SvgSizing.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

TEST(SvgSizing, StretchKeepsTheDrawingAreaAndTheOtherAttributes) {
    // Without a viewBox the old 64 x 32 becomes one, so the drawing keeps its area while the size
    // changes. The four blanks before `id` are left by the three removed attributes. The `>`
    // inside quotes must not end the tag, and the rect's width must stay.
    auto stretched = StretchSvgTo(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" )"
                                  R"(preserveAspectRatio="xMidYMid" id="a>b"><rect width="64"/></svg>)",
                                  200, 100);
    ASSERT_TRUE(stretched);
    EXPECT_EQ(*stretched, R"(<svg width="200" height="100" viewBox="0 0 64 32" preserveAspectRatio="none" )"
                          R"(xmlns="http://www.w3.org/2000/svg"    id="a>b"><rect width="64"/></svg>)");

    auto fromViewBox = StretchSvgTo(R"(<svg viewBox="-2.5 0 10 5"/>)", 8, 9);
    ASSERT_TRUE(fromViewBox);
    EXPECT_EQ(*fromViewBox, R"(<svg width="8" height="9" viewBox="-2.5 0 10 5" preserveAspectRatio="none" />)");
}

TEST(SvgSizing, StretchGivesUpOnWhatItCannotRead) {
    EXPECT_FALSE(StretchSvgTo("<svg><rect/></svg>", 10, 10));        // no size at all
    EXPECT_FALSE(StretchSvgTo("<svg width='1' height='1'", 10, 10)); // unterminated tag
    // The drawing has a size here; it is the target width of 0 that is refused.
    EXPECT_FALSE(StretchSvgTo("<svg width='1' height='1'/>", 0, 10));
    // The tag name must match whole, not just begin with `svg`.
    EXPECT_FALSE(StretchSvgTo("<svgfoo width='1' height='1'/>", 10, 10));
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
