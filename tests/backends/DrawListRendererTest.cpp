/*
 * Renders small draw lists into memory with the software canvas and checks single pixels, whole
 * PNG files, logged errors and the number of text rasters. A test builds a list, hands it to the
 * fixture's canvas, and then reads pixels back or saves a picture to compare with another. The
 * canvas keeps its caches between Render calls, which is what the repeated renders examine.
 * Commands are painted in list order, so a background has to be added first. The fixture's members
 * are declared in dependency order, because the canvas is built on the resources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BackendsTestData.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareCanvasRenderer.h"
#include "engine/backend/DrawList.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

using Engine::Color32;
using Engine::Vector2;

/// A quad over a canvas rectangle, uv over the whole texture (v = 0 at the bottom edge).
void AddRect(Engine::DrawList& list, Engine::Rect rect, Color32 color, Engine::TextureKey texture = {}) {
    Engine::Geometry& quad = list.AddGeometry();
    // With the default key the quad has no texture and shows its vertex colour alone; with one,
    // the tests pass white so that the sprite keeps its own colours.
    quad.texture = std::move(texture);
    // Corners run round the rectangle from the bottom left. A rect is given as x, y, width and
    // height: {400, 600, 128, 128} spans 400 to 528 across and 600 to 728 up.
    quad.vertices = {{{rect.xMin(), rect.yMin()}, {0, 0}, color},
                     {{rect.xMax(), rect.yMin()}, {1, 0}, color},
                     {{rect.xMax(), rect.yMax()}, {1, 1}, color},
                     {{rect.xMin(), rect.yMax()}, {0, 1}, color}};
    quad.indices = {0, 1, 2, 0, 2, 3};
}

/// A small screen: a solid triangle, a sprite from an SVG and an outlined text line.
Engine::DrawList SmallScreen(const std::string& label = "+1.25K") {
    Engine::DrawList list;
    // Covers the full 640 x 960 canvas and comes first, so a pixel no later command touches has
    // this known colour.
    AddRect(list, {0, 0, 640, 960}, {43, 63, 115, 255});
    Engine::Geometry& triangle = list.AddGeometry();
    triangle.vertices = {{{100, 100}, {}, {60, 196, 124, 255}},
                         {{300, 100}, {}, {60, 196, 124, 255}},
                         {{200, 300}, {}, {60, 196, 124, 255}}};
    triangle.indices = {0, 1, 2};
    AddRect(list, {400, 600, 128, 128}, {255, 255, 255, 255}, {"badge.svg", 128, 128});
    Engine::TextLine& text = list.AddText();
    text.font = "RobotoSlab-Regular";
    text.pixelSize = 34;
    text.text = label;
    text.color = Engine::Color::white();
    // This is the top-left corner of the line, with y counted from the bottom, so 900 puts the
    // text near the top of the screen.
    text.position = {40, 900};
    text.outlineWidth = 2;
    text.outlineColor = Engine::Color::FromRgba8(27, 31, 42);
    return list;
}

class DrawListRendererTest : public ::testing::Test {
protected:
    /// The pixel under a canvas point (y up), read from the rendered surface.
    Color32 PixelAt(float canvasX, float canvasY) const {
        const SDL_Surface& surface = canvas.pixels().surface();
        int x = static_cast<int>(canvasX);
        // Surface rows run downwards from 0 while canvas y runs upwards: on a 960-row surface, y =
        // 150 reads row 960 - 1 - 150 = 809.
        int y = surface.h - 1 - static_cast<int>(canvasY);
        // The pitch is in bytes and may include padding, so the row is found through a byte
        // pointer before it is read as 32-bit pixels. A surface with another pixel size would be
        // misread here.
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        Color32 color;
        SDL_GetRGBA(pixel, surface.format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Testing::LogCapture log;
    // Must stay above the canvas: members are constructed in this order and destroyed in reverse,
    // and the canvas is built from these resources.
    RenderResources resources{TestData};
    SoftwareCanvasRenderer canvas{resources};
    Testing::TemporaryFolder folder;
};

TEST_F(DrawListRendererTest, SameListGivesTheSamePngBytes) {
    Engine::DrawList list = SmallScreen();
    canvas.Render(list);
    canvas.SavePng(folder / "first.png");
    // A fresh renderer with fresh caches must agree too, not only a warm one.
    RenderResources otherResources{TestData};
    SoftwareCanvasRenderer other{otherResources};
    other.Render(list);
    other.SavePng(folder / "second.png");
    // The third picture comes from the first renderer again, now with its sprite and text already
    // cached.
    canvas.Render(list);
    canvas.SavePng(folder / "third.png");

    std::string first = ReadFile(folder / "first.png");
    // Guards the comparisons below, which two missing files would also pass.
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(first, ReadFile(folder / "second.png"));
    EXPECT_EQ(first, ReadFile(folder / "third.png"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DrawListRendererTest, AnEmptySliceDoesNotChangeHowTheRestOfItsImageIsDrawn) {
    // A sliced image with a border of zero gives slices of no width; they must not send the other
    // slices down another (slower, differently rounded) path.
    auto badge = [](bool withEmptySlice) {
        const Color32 white{255, 255, 255, 255};
        // Fractional edges, and a size that is no multiple of the 128-pixel sprite, make any
        // difference in rounding between drawing paths visible in the pixels.
        const float left = 100.4f, right = 402.1f, bottom = 200.3f, top = 350.9f;
        Engine::DrawList list;
        Engine::Geometry& g = list.AddGeometry();
        g.texture = {"badge.svg", 128, 128};
        g.vertices = {{{left, bottom}, {0, 0}, white},
                      {{right, bottom}, {1, 0}, white},
                      {{right, top}, {1, 1}, white},
                      {{left, top}, {0, 1}, white}};
        g.indices = {0, 1, 2, 0, 2, 3};
        if (withEmptySlice) {
            // The extra quad has its left and right edges at the same x, so it covers no area and
            // must leave no trace. It shares the geometry with the visible quad, which puts both
            // through the same path decision.
            g.vertices.insert(g.vertices.end(), {{{left, bottom}, {0, 0}, white},
                                                 {{left, bottom}, {0, 0}, white},
                                                 {{left, top}, {0, 1}, white},
                                                 {{left, top}, {0, 1}, white}});
            // Indices count from the start of the whole vertex list, and the first four belong to
            // the visible quad.
            g.indices.insert(g.indices.end(), {4, 5, 6, 4, 6, 7});
        }
        return list;
    };
    canvas.Render(badge(false));
    canvas.SavePng(folder / "alone.png");
    canvas.Render(badge(true));
    canvas.SavePng(folder / "with-empty.png");
    EXPECT_EQ(ReadFile(folder / "alone.png"), ReadFile(folder / "with-empty.png"));
}

TEST_F(DrawListRendererTest, CanvasYPointsUpAndEachCommandLandsWhereItSays) {
    canvas.Render(SmallScreen());
    // At y = 150 the triangle reaches from x = 125 to x = 275, so 200 lies well inside. In a
    // picture drawn upside down this point would show the background, and the next one the
    // triangle.
    EXPECT_EQ(PixelAt(200, 150), (Color32{60, 196, 124, 255})); // inside the triangle, near the bottom
    EXPECT_EQ(PixelAt(200, 850), (Color32{43, 63, 115, 255}));  // the same x near the top: background
    // The sprite starts at x = 400 and its middle height is 664, so these three points lie 10, 120
    // and 40 pixels into it.
    EXPECT_EQ(PixelAt(410, 664), (Color32{255, 122, 47, 255})); // the sprite's painted left edge
    EXPECT_EQ(PixelAt(520, 664), (Color32{43, 63, 115, 255}));  // its transparent right half
    EXPECT_EQ(PixelAt(440, 664), (Color32{43, 63, 115, 255}));  // the circle drawn on it
}

TEST_F(DrawListRendererTest, TextIsTintedOutlinedAndDrawnBelowItsTopLeftCorner) {
    Engine::DrawList list;
    AddRect(list, {0, 0, 640, 960}, {0, 0, 0, 255});
    Engine::TextLine& text = list.AddText();
    text.font = "RobotoSlab-Regular";
    text.pixelSize = 60;
    text.text = "IIII";
    text.color = Engine::Color::FromRgba8(255, 0, 0);
    text.position = {100, 500};
    text.outlineWidth = 3;
    text.outlineColor = Engine::Color::FromRgba8(0, 0, 255);
    canvas.Render(list);

    // The scanned box begins 10 pixels left of the text's corner and reaches 60 pixels above it,
    // so ink on the wrong side of the corner is counted too.
    int red = 0, blue = 0, above = 0;
    for (int y = 380; y < 560; ++y) {
        for (int x = 90; x < 300; ++x) {
            Color32 pixel = PixelAt(static_cast<float>(x), static_cast<float>(y));
            bool lit = pixel.r > 200 || pixel.b > 200;
            // Each comparison adds 0 or 1. The strict limits leave out edge pixels where red, blue
            // and black are blended.
            red += pixel.r > 200 && pixel.g < 40 && pixel.b < 40;
            blue += pixel.b > 200 && pixel.r < 40;
            // The corner is at y = 500 and the outline may reach 3 pixels beyond it, so lit pixels
            // are only wrong above 503.
            above += lit && y > 503;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(above, 0) << "the line box hangs down from its top-left corner (plus the outline)";
}

TEST_F(DrawListRendererTest, AMissingTextureIsDrawnMagentaAndReportedOnce) {
    Engine::DrawList list;
    AddRect(list, {0, 0, 640, 960}, {0, 0, 0, 255});
    AddRect(list, {100, 100, 50, 50}, {255, 255, 255, 255}, {"sprites/not_there.svg", 50, 50});
    // Three frames meet the same missing file, yet one error is expected: the failure has to be
    // remembered, or a running game would log it every frame.
    for (int frame = 0; frame < 3; ++frame) {
        canvas.Render(list);
    }
    EXPECT_EQ(PixelAt(125, 125), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("sprites/not_there.svg"));
}

TEST_F(DrawListRendererTest, UnchangedTextIsRasterisedOnceAcrossFrames) {
    Engine::DrawList list = SmallScreen();
    canvas.Render(list);
    std::size_t afterFirstFrame = canvas.drawer().texts().RasterisedCount();
    // The text and its outline count as one raster, since the list holds a single line of text.
    EXPECT_EQ(afterFirstFrame, 1u);
    for (int frame = 0; frame < 10; ++frame) {
        canvas.Render(list);
    }
    EXPECT_EQ(canvas.drawer().texts().RasterisedCount(), afterFirstFrame);

    // One changed character needs a new raster of the whole line. The counter is a running total,
    // so it grows by one even if the old raster is dropped.
    canvas.Render(SmallScreen("+1.26K"));
    EXPECT_EQ(canvas.drawer().texts().RasterisedCount(), afterFirstFrame + 1);
}

TEST_F(DrawListRendererTest, ClipRectsKeepDrawingInside) {
    Engine::DrawList list;
    AddRect(list, {0, 0, 640, 960}, {0, 0, 0, 255});
    AddRect(list, {100, 100, 200, 200}, {255, 255, 255, 255});
    Engine::Geometry& clipped = list.AddGeometry();
    clipped.vertices = {{{100, 100}, {}, {255, 0, 0, 255}},
                        {{300, 100}, {}, {255, 0, 0, 255}},
                        {{300, 300}, {}, {255, 0, 0, 255}},
                        {{100, 300}, {}, {255, 0, 0, 255}}};
    clipped.indices = {0, 1, 2, 0, 2, 3};
    // Spans 150 to 200 in both directions, inside a quad that spans 100 to 300. The sample points
    // below lie inside it, below and left of it, and above and right of it.
    clipped.clip = Engine::Rect{150, 150, 50, 50};
    Engine::Geometry& hidden = list.AddGeometry();
    hidden.vertices = clipped.vertices;
    hidden.indices = clipped.indices;
    for (auto& vertex : hidden.vertices) {
        vertex.color = {0, 255, 0, 255};
    }
    // This green quad is drawn last, so if a zero-width clip were taken as no clip it would cover
    // all three sample points.
    hidden.clip = Engine::Rect{150, 150, 0, 50}; // empty: nothing, not everything
    canvas.Render(list);

    EXPECT_EQ(PixelAt(175, 175), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(120, 120), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(250, 250), (Color32{255, 255, 255, 255}));
}

TEST_F(DrawListRendererTest, BrokenGeometryIsSkippedWithOneError) {
    Engine::DrawList list;
    for (int frame = 0; frame < 2; ++frame) {
        Engine::Geometry& broken = list.AddGeometry();
        broken.vertices = {{{0, 0}, {}, {}}, {{10, 0}, {}, {}}, {{0, 10}, {}, {}}};
        // Index 7 points past the three vertices; using it would read outside the vertex list.
        broken.indices = {0, 1, 7};
    }
    // Two broken commands in each of two renders make four encounters, and still only one error
    // may be logged.
    canvas.Render(list);
    canvas.Render(list);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
