/*
 * Checks that the natural size of SVG and PNG pictures is read from their text or header, and that
 * unusable input gives no value.
 */
#include "engine/res/ImageSize.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorlan::Tapstride::Engine {
namespace {

TEST(ImageSize, ReadsTheRootSvgElement) {
    struct Case {
        const char* svg;
        float width;
        float height;
    };
    // Besides plain sizes, the cases cover a commented-out svg element that must be skipped,
    // single quotes, a px unit, and a viewBox separated by commas. The stroke-width in the last
    // one must not be taken for a width.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="360" height="260"></svg>)", 360, 260},
        {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width='48px' height='64.5px'/>)", 48, 64.5F},
        // Relative sizes say nothing about the natural size: the viewBox does.
        {R"(<svg width="100%" height="100%" viewBox="0 0 120 80"><rect width="5" height="5"/></svg>)", 120, 80},
        {R"(<svg viewBox="0,0,30,40" stroke-width="2"></svg>)", 30, 40},
    };
    for (const Case& c : cases) {
        auto size = ReadSvgSize(c.svg);
        ASSERT_TRUE(size.has_value()) << c.svg;
        EXPECT_FLOAT_EQ(size->width, c.width) << c.svg;
        EXPECT_FLOAT_EQ(size->height, c.height) << c.svg;
    }
    // Only the root element counts; the size of a shape inside it is no substitute.
    EXPECT_FALSE(ReadSvgSize("<svg><rect width=\"5\" height=\"5\"/></svg>").has_value());
    EXPECT_FALSE(ReadSvgSize("not a picture").has_value());
}

TEST(ImageSize, ReadsThePngHeader) {
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x40\0\0\0\x30", 24);
    auto size = ReadPngSize(png);
    ASSERT_TRUE(size.has_value());
    EXPECT_FLOAT_EQ(size->width, 320);
    EXPECT_FLOAT_EQ(size->height, 48);
    // The first input is too short to hold both sizes; the second is long enough but lacks the PNG
    // signature.
    EXPECT_FALSE(ReadPngSize(png.substr(0, 20)).has_value());
    EXPECT_FALSE(ReadPngSize(std::string(24, 'x')).has_value());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
