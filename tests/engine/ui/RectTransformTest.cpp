/*
 * Checks how anchors, pivot, offsets, scale and rotation combine into world rectangles and points,
 * and how the setters work backwards from a wanted result to the stored values. Trees are built
 * directly from GameObjects, without the fixture, and roots are laid out on a 640 x 960 canvas
 * with y pointing up. Comparisons allow a small error because the values pass through
 * floating-point rotation and scaling.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

void ExpectPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// A child of a 400 x 200 panel centred on the canvas (its world rect is 120..520 x 380..580).
struct Placement {
    // Also becomes the end of the generated test's name, so it has to be unique and limited to
    // letters, digits and underscores.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;
};

class ChildPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(ChildPlacement, EdgesAreOffsetPlusAnchorTimesParentSize) {
    GameObject panel("Panel");
    panel.rectTransform().sizeDelta({400, 200});
    RectTransform& child = panel.AddChild("Child").rectTransform();
    const Placement& p = GetParam();
    child.anchorMin(p.anchorMin);
    child.anchorMax(p.anchorMax);
    child.pivot(p.pivot);
    child.anchoredPosition(p.anchoredPosition);
    child.sizeDelta(p.sizeDelta);
    ExpectRect(child.worldRect(), p.world);
}

// StretchedWithMargins shows the sum: the size is 400 - 20 by 200 - 40, or 380 x 160. The pivot
// sits 5 right of the panel's centre, at (325, 480), and half the size back from there is (135,
// 400).
INSTANTIATE_TEST_SUITE_P(
    RectTransform, ChildPlacement,
    ::testing::Values(
        Placement{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {270, 455, 100, 50}},
        Placement{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {120, 380, 400, 200}},
        Placement{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {135, 400, 380, 160}},
        Placement{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {130, 400, 30, 40}},
        Placement{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {460, 520, 50, 50}},
        Placement{"TopStrip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {120, 520, 400, 60}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RectTransform, RootsLayOutOnTheCanvas) {
    GameObject root("Root");
    RectTransform& rect = root.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.sizeDelta({0, 0});
    ExpectRect(rect.worldRect(), {0, 0, 640, 960});
    // The position is the pivot's place in the world, here the middle of the canvas, not the
    // lower-left corner.
    ExpectPoint(rect.position(), {320, 480});
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    GameObject root("Root");
    RectTransform& rect = root.rectTransform();
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    // An off-centre pivot makes the offsets harder to set: moving one corner changes both the size
    // and the pivot's place. These margins end as a sizeDelta of (-40, -60) and an
    // anchoredPosition of (0, -25).
    rect.pivot({0.25f, 0.75f});
    rect.sizeDelta({0, 0});
    rect.offsetMin({10, 20});
    rect.offsetMax({-30, -40});
    ExpectRect(rect.worldRect(), {10, 20, 600, 900});
    ExpectPoint(rect.offsetMin(), {10, 20});
    ExpectPoint(rect.offsetMax(), {-30, -40});
}

TEST(RectTransform, WorldPositionThroughScaledRotatedParents) {
    GameObject parent("Parent");
    RectTransform& p = parent.rectTransform();
    p.anchoredPosition({-120, 0}); // pivot at (200, 480)
    p.localScale({2, 2});
    p.localRotation(90);
    RectTransform& child = parent.AddChild("Child").rectTransform();
    child.anchoredPosition({10, 0});
    child.sizeDelta({20, 10});

    // 10 right, scaled twice, turned a quarter: 20 up.
    ExpectPoint(child.position(), {200, 500});
    std::array<Vector2, 4> corners = child.worldCorners();
    // This corner is 5 below the parent's pivot in local units. Doubled and turned a quarter it is
    // 10 to the right: (210, 480).
    ExpectPoint(corners[0], {210, 480});
    ExpectPoint(corners[2], {190, 520});
    EXPECT_TRUE(child.ContainsWorldPoint({200, 500}));
    // The turned child is only 20 wide, from x = 190 to 210, so 230 is outside.
    EXPECT_FALSE(child.ContainsWorldPoint({230, 500}));

    child.position({150, 480});
    ExpectPoint(child.position(), {150, 480});
    // Setting a world position undoes the parents: 50 to the left of the parent's pivot turns back
    // to 50 up, and halving for the scale gives 25.
    ExpectPoint(child.anchoredPosition(), {0, 25});
    EXPECT_FLOAT_EQ(child.worldRotation(), 90);
    ExpectPoint(child.lossyScale(), {2, 2});
}

TEST(RectTransform, InsetFromParentEdges) {
    GameObject panel("Panel");
    panel.rectTransform().sizeDelta({400, 200});
    RectTransform& child = panel.AddChild("Child").rectTransform();
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 50);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 20);
    // Each call settles one axis and leaves the other alone. From the right, 520 - 10 - 50 = 460;
    // from the top, 580 - 5 - 20 = 555.
    ExpectRect(child.worldRect(), {460, 555, 50, 20});
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 100);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 30, 40);
    ExpectRect(child.worldRect(), {120, 410, 100, 40});

    child.anchorMin({0, 0});
    child.anchorMax({1, 0});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(child.rect().width, 300);
    // The anchors now span the parent's full 400, so a width of 300 is stored as the difference,
    // -100.
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -100);
}

TEST(RectTransform, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject root("Root");
    GameObject& a = root.AddChild("A");
    GameObject& b = root.AddChild("B");
    b.rectTransform().anchoredPosition({100, 50});
    b.rectTransform().localScale({2, 2});
    RectTransform& item = a.AddChild("Item").rectTransform();
    item.anchoredPosition({10, 10});
    Vector2 before = item.position();

    item.SetParent(&b.rectTransform());
    EXPECT_EQ(item.gameObject().parent(), &b);
    // The item stays at (330, 490) in the world. Seen from B, whose pivot is at (420, 530) with
    // scale 2, that is (-90, -40) halved, or (-45, -20), and its own scale halves to match.
    ExpectPoint(item.position(), before);
    ExpectPoint(item.localScale(), {0.5f, 0.5f});

    // Passing false skips that conversion, so the values worked out for B are now read against A
    // and the item moves in the world.
    item.SetParent(&a.rectTransform(), false);
    // Local values are kept as they were.
    ExpectPoint(item.anchoredPosition(), {-45, -20});
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
