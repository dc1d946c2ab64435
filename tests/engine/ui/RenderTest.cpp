/*
 * Builds small UI trees through the fixture, runs a frame and checks the draw commands the
 * recording renderer kept, so no window or real font is involved. Commands() picks the geometry or
 * text commands out of that frame in draw order, and the tests address them by index. Expected
 * positions are in canvas coordinates with y pointing up, while Element() and Panel() place a
 * child relative to its parent's bottom-left corner. A change to a component shows up in the
 * commands after the next Frame(), so a test that alters something midway runs another frame and
 * asks again.
 */
#include "UIFixture.h"

#include "engine/res/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/UIRaycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

class RenderTest : public UIFixture {
protected:
    // Keeps draw order and copies nothing: the pointers lead into the list that Drawn() returns by
    // reference. Call it again after every Frame() instead of holding on to an earlier result.
    std::vector<const DrawCommand*> Commands(DrawCommand::Kind kind) {
        std::vector<const DrawCommand*> found;
        for (const auto& command : Drawn())
            if (command.kind == kind) found.push_back(&command);
        return found;
    }
    // 60 x 60 with a border of 20 on each side, which leaves a 20 x 20 middle. The slicing test
    // depends on these numbers.
    Sprite panelSprite{"sprites/ui/panel.svg", 60, 60, {20, 20, 20, 20}, false};
};

TEST_F(RenderTest, ImagesDrawInTreeOrderAtTheirCanvasPlace) {
    Image& back = Panel("Back", {10, 20, 100, 50});
    back.color({1, 0, 0, 1});
    // A child of Back placed at {0, 0}, so it shares its parent's corner: the canvas position
    // expected below is (10, 20), not (0, 0).
    Image& front = Panel("Front", {0, 0, 10, 10}, &back.gameObject());
    front.sprite(&panelSprite);
    Frame();
    auto geometry = Commands(DrawCommand::Kind::Geometry);
    ASSERT_EQ(geometry.size(), 2u);
    const Geometry& first = geometry[0]->geometry;
    EXPECT_TRUE(first.texture.empty()); // no sprite: a plain coloured rect
    EXPECT_EQ(first.vertices[0].position, (Vector2{10, 20}));
    // Vertex 2 is the corner opposite vertex 0: 10 + 100 and 20 + 50.
    EXPECT_EQ(first.vertices[2].position, (Vector2{110, 70}));
    EXPECT_EQ(first.vertices[0].color, (Color32{255, 0, 0, 255}));
    const Geometry& second = geometry[1]->geometry;
    EXPECT_EQ(second.texture, (TextureKey{"sprites/ui/panel.svg", 10, 10})); // rasterised at its shown size
    EXPECT_EQ(second.vertices[0].position, (Vector2{10, 20}));
}

TEST_F(RenderTest, SlicedImagesRasteriseThePictureAtItsOwnSize) {
    Image& panel = Panel("Panel", {0, 0, 300, 200});
    panel.sprite(&panelSprite);
    panel.type(ImageType::Sliced);
    Frame();
    // The reference outlives the temporary vector because it points into the renderer's frame.
    // at(0) throws if nothing was drawn, where [0] would be undefined behaviour.
    const Geometry& geometry = Commands(DrawCommand::Kind::Geometry).at(0)->geometry;
    EXPECT_EQ(geometry.texture, (TextureKey{"sprites/ui/panel.svg", 60, 60}));
    // Nine slices share a grid of 4 x 4 vertices. Index 5 is the second vertex of the second row,
    // the inner corner of the bottom-left slice, which stays 20 units in however large the panel
    // is.
    EXPECT_EQ(geometry.vertices.size(), 16u);
    EXPECT_EQ(geometry.vertices[5].position, (Vector2{20, 20}));
}

TEST_F(RenderTest, CanvasGroupAlphaMultipliesEverythingBelowIt) {
    GameObject& window = Element("Window", {0, 0, 200, 200});
    Image& own = window.AddComponent<Image>(); // added before the group: still faded by it
    window.AddComponent<CanvasGroup>().alpha(0.5f);
    GameObject& inner = Element("Inner", {0, 0, 50, 50}, &window);
    inner.AddComponent<CanvasGroup>().alpha(0.5f);
    Image& deep = inner.AddComponent<Image>();
    Image& outside = Panel("Outside", {300, 0, 50, 50});
    own.color({1, 1, 1, 1});
    deep.color({1, 1, 1, 0.8f});
    Frame();
    auto geometry = Commands(DrawCommand::Kind::Geometry);
    ASSERT_EQ(geometry.size(), 3u);
    // 1 x 0.5 x 255 = 127.5, rounded up to 128. The image takes the alpha of the group on its own
    // object.
    EXPECT_EQ(geometry[0]->geometry.vertices[0].color.a, 128);
    EXPECT_EQ(geometry[1]->geometry.vertices[0].color.a, 51); // 0.8 x 0.5 x 0.5
    // Outside is a sibling of Window, so neither group reaches it and it stays opaque.
    EXPECT_EQ(geometry[2]->geometry.vertices[0].color.a, 255);
    (void)outside;
}

TEST_F(RenderTest, DisabledCanvasHidesItsTreeFromDrawingAndPointersUntilEnabled) {
    GameObject& screen = Element("Screen", {0, 0, 200, 200});
    Canvas& screenCanvas = screen.AddComponent<Canvas>();
    Panel("Inside", {0, 0, 100, 100}, &screen);
    Panel("Outside", {300, 0, 50, 50});
    // This disables the nested canvas only. The fixture's root canvas stays on, which is why
    // Outside is still drawn.
    screenCanvas.enabled(false);
    Frame();
    ASSERT_EQ(Commands(DrawCommand::Kind::Geometry).size(), 1u);
    // (50, 50) lies within Inside but not Outside, which starts at x = 300, so a hit here could
    // come only from the hidden tree.
    EXPECT_EQ(UIRaycaster::RaycastTop({50, 50}), nullptr);
    screenCanvas.enabled(true);
    Frame();
    EXPECT_EQ(Commands(DrawCommand::Kind::Geometry).size(), 2u);
    ASSERT_NE(UIRaycaster::RaycastTop({50, 50}), nullptr);
    EXPECT_EQ(UIRaycaster::RaycastTop({50, 50})->name(), "Inside");
}

TEST_F(RenderTest, MasksClipTheirSubtreeAndCanHideTheirOwnGraphic) {
    GameObject& viewport = Element("Viewport", {100, 100, 200, 100});
    viewport.AddComponent<Image>();
    viewport.AddComponent<Mask>().showMaskGraphic(false);
    Panel("Row", {0, 0, 400, 400}, &viewport);
    // Other draws nothing itself. Its mask covers the spot where Unclipped is drawn next, so a
    // clip that outlived its subtree would show up on that panel.
    GameObject& other = Element("Other", {0, 0, 50, 50});
    other.AddComponent<RectMask2D>();
    Panel("Unclipped", {0, 0, 10, 10});
    Frame();
    auto geometry = Commands(DrawCommand::Kind::Geometry);
    ASSERT_EQ(geometry.size(), 2u); // the mask's own image is hidden
    ASSERT_TRUE(geometry[0]->geometry.clip.has_value());
    // The clip is the mask's rect in canvas coordinates, not the 400 x 400 of the row it cuts.
    EXPECT_EQ(*geometry[0]->geometry.clip, (Rect{100, 100, 200, 100}));
    EXPECT_FALSE(geometry[1]->geometry.clip.has_value()); // the clip ends with the mask's subtree
}

TEST_F(RenderTest, TextDrawsOneLinePerLaidOutLineWithItsOutline) {
    Text& label = Element("Label", {100, 500, 100, 100}).AddComponent<Text>();
    label.text("cash per second");
    label.fontSize(20); // 10 units a character, 20 a line
    label.alignment(TextAnchor::UpperCenter);
    label.color(Color::FromRgba8(60, 196, 124));
    auto& outline = label.gameObject().AddComponent<Outline>();
    outline.effectColor({0, 0, 0, 1});
    outline.effectDistance({2, -2});
    Frame();
    auto texts = Commands(DrawCommand::Kind::Text);
    // The whole text is 15 x 10 = 150 wide, while "cash per" takes 80.
    ASSERT_EQ(texts.size(), 2u); // "cash per second" does not fit in 100
    const TextLine& first = texts[0]->text;
    EXPECT_EQ(first.text, "cash per");
    EXPECT_EQ(first.font, Text::DefaultFont);
    EXPECT_EQ(first.pixelSize, 20);
    EXPECT_EQ(first.position, (Vector2{110, 600})); // centred: 80 wide in 100
    EXPECT_EQ(first.outlineWidth, 2);
    EXPECT_EQ(first.color, Color::FromRgba8(60, 196, 124));
    EXPECT_EQ(texts[1]->text.text, "second");
    // 60 wide, so it starts at 100 + (100 - 60) / 2 = 120, one line of 20 below the first. The
    // position is the top-left corner of a line, not its baseline.
    EXPECT_EQ(texts[1]->text.position, (Vector2{120, 580}));

    // From here the size is searched for between 8 and 40 and may exceed the fontSize of 20 set
    // above.
    label.resizeTextForBestFit(true);
    label.resizeTextMinSize(8);
    label.resizeTextMaxSize(40);
    Frame();
    texts = Commands(DrawCommand::Kind::Text);
    // Best fit: the largest size with no word cut ("second" at 33 is 99 wide) and three lines in 100 high.
    ASSERT_EQ(texts.size(), 3u);
    // At 34 "second" would be 6 x 17 = 102 wide, over the 100 available.
    EXPECT_EQ(texts[0]->text.pixelSize, 33);
}

TEST_F(RenderTest, RawImageScrollsItsTextureRectangle) {
    Sprite background{"sprites/background.svg", 640, 960, {}, false};
    RawImage& raw = Element("Background", {0, 0, 640, 960}).AddComponent<RawImage>();
    raw.texture(&background);
    // The view starts a quarter into the picture and is one picture wide, so it runs past the
    // right edge and wraps round to the beginning.
    raw.uvRect({0.25f, 0, 1, 1});
    Frame();
    const Geometry& geometry = Commands(DrawCommand::Kind::Geometry).at(0)->geometry;
    ASSERT_EQ(geometry.vertices.size(), 8u); // cut where the picture repeats
    // The first piece shows the remaining three quarters of the picture: 0.75 x 640 = 480. The
    // second piece fills the rest, and four vertices for each make the 8 above.
    EXPECT_EQ(geometry.vertices[2].position.x, 480);
    EXPECT_EQ(geometry.texture, (TextureKey{"sprites/background.svg", 640, 960}));
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
