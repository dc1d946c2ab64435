/*
 * Checks the list of draw commands together with what fills and consumes it. RenderContext stamps
 * the current clip on new commands and tracks alpha, and RecordingRenderer keeps a copy of what it
 * was given. The last test covers the text rasterizer with fixed proportions, whose sizes can be
 * worked out by hand.
 */
#include "engine/backend/DrawList.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/FixedAdvanceTextRasterizer.h"
#include "engine/backend/RecordingRenderer.h"
#include "engine/scene/RenderContext.h"

namespace Quorlan::Tapstride::Engine {
namespace {

TEST(DrawList, ReusedSlotsComeBackEmpty) {
    DrawList list;
    Geometry& quad = list.AddGeometry();
    // The fields are given non-default values so that anything left over after Clear would show.
    quad.texture = {"sprites/shoe.svg", 64, 64};
    quad.vertices.resize(4);
    quad.indices = {0, 1, 2, 0, 2, 3};
    quad.clip = Rect{0, 0, 10, 10};
    TextLine& line = list.AddText();
    line.text = "100 $";
    line.scale = 2;
    list.Clear();
    EXPECT_TRUE(list.empty());

    TextLine& reusedAsText = list.AddText(); // the old geometry slot
    EXPECT_TRUE(reusedAsText.text.empty());
    EXPECT_EQ(reusedAsText.scale, 1);
    // The slots are refilled with their kinds swapped: the first was geometry and is now text, the
    // second the reverse. Each must come back with defaults for its new kind.
    Geometry& reusedAsGeometry = list.AddGeometry();
    EXPECT_TRUE(reusedAsGeometry.texture.empty());
    EXPECT_TRUE(reusedAsGeometry.vertices.empty());
    EXPECT_FALSE(reusedAsGeometry.clip.has_value());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(list[1].kind, DrawCommand::Kind::Geometry);
}

TEST(DrawList, RecordingRendererKeepsACopyOfTheLastFrame) {
    DrawList list;
    list.AddText().text = "first";
    RecordingRenderer renderer;
    renderer.Render(list);
    // Clearing and refilling the list before looking at the frame shows that the renderer does not
    // merely refer to it.
    list.Clear();
    list.AddGeometry().vertices.resize(3);
    EXPECT_EQ(renderer.lastFrame()[0].text.text, "first");
    renderer.Render(list);
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame()[0].geometry.vertices.size(), 3u);
    EXPECT_EQ(renderer.framesRendered(), 2u);
    EXPECT_THROW(renderer.SaveScreenshot("/tmp/x.png"), std::runtime_error);
}

TEST(RenderContext, StacksAlphaAndClipForNewCommands) {
    DrawList list;
    RenderContext context(list, nullptr);
    context.PushAlpha(0.5f);
    context.PushAlpha(0.5f);
    // Pushed alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(context.alpha(), 0.25f);
    context.PushClip({0, 0, 100, 100});
    context.PushClip({50, 50, 100, 100});
    // Nested clips intersect. The second spans 50 to 150 on both axes and is cut at 100 by the
    // first, leaving 50 by 50.
    EXPECT_EQ(context.AddGeometry().clip, (Rect{50, 50, 50, 50}));
    context.PopClip();
    context.PopClip();
    context.PopClip(); // one too many is harmless
    EXPECT_FALSE(context.AddText().clip.has_value());
    // Reset also empties the draw list the context writes to, besides restoring full alpha.
    context.Reset();
    EXPECT_FLOAT_EQ(context.alpha(), 1);
    EXPECT_TRUE(list.empty());
}

TEST(FixedAdvanceTextRasterizer, CountsCodePointsNotBytes) {
    // The arguments are advance, line height and ascent as fractions of the font size. At size 20,
    // three letters are 3 * 10 = 30 wide and a line is 25 high. The two symbols take five bytes in
    // UTF-8 but count as two advances, 20.
    FixedAdvanceTextRasterizer text(0.5f, 1.25f, 1.0f);
    EXPECT_FLOAT_EQ(text.Measure("RobotoSlab-Regular", 20, "abc").width, 30);
    EXPECT_FLOAT_EQ(text.Measure("RobotoSlab-Regular", 20, "€é").width, 20);
    EXPECT_FLOAT_EQ(text.Measure("RobotoSlab-Regular", 20, "").width, 0);
    EXPECT_FLOAT_EQ(text.Measure("RobotoSlab-Regular", 20, "x").height, 25);
    EXPECT_FLOAT_EQ(text.Ascent("RobotoSlab-Regular", 20), 20);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
