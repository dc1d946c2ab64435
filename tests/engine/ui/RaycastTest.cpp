/*
 * Checks which graphics lie under a point and in what order they are reported. HitNames runs the
 * raycaster and turns its hits into object names, keeping their order, so each expectation lists
 * the frontmost object first. The tests vary sibling order, the settings that exclude a graphic,
 * rotation and scale, and finally the transparency and fill of an image.
 */
#include "UIFixture.h"

#include <optional>

#include "engine/res/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ISpriteAlphaSampler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/UIRaycaster.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

std::vector<std::string> HitNames(Vector2 at) {
    std::vector<Graphic*> hits;
    UIRaycaster::RaycastAll(at, hits);
    std::vector<std::string> names;
    for (Graphic* hit : hits)
        names.push_back(hit->gameObject().name());
    return names;
}

using Names = std::vector<std::string>;

class RaycastTest : public UIFixture {};

TEST_F(RaycastTest, HitsComeFrontToBackTheReverseOfDrawingOrder) {
    GameObject& back = Panel("Back", {0, 0, 300, 300}).gameObject();
    Panel("Child", {50, 50, 100, 100}, &back);
    Panel("Front", {100, 100, 300, 300});
    EXPECT_EQ(HitNames({120, 120}), (Names{"Front", "Child", "Back"}));
    EXPECT_EQ(HitNames({20, 20}), (Names{"Back"}));
    EXPECT_EQ(HitNames({500, 900}), Names{});
    // Moving the back panel last puts it on top.
    back.SetAsLastSibling();
    // Child moves along with its parent and is still drawn after it, so both now come ahead of
    // Front.
    EXPECT_EQ(HitNames({120, 120}), (Names{"Child", "Back", "Front"}));
}

TEST_F(RaycastTest, SkipsWhatDoesNotTakeHits) {
    Panel("Base", {0, 0, 400, 400});
    Panel("NotATarget", {0, 0, 400, 400}).raycastTarget(false);
    Panel("Disabled", {0, 0, 400, 400}).enabled(false);
    Panel("Inactive", {0, 0, 400, 400}).gameObject().SetActive(false);
    GameObject& passThrough = Element("PassThrough", {0, 0, 400, 400});
    passThrough.AddComponent<CanvasGroup>().blocksRaycasts(false);
    Panel("InPassThrough", {0, 0, 400, 400}, &passThrough);
    GameObject& clipped = Element("Clip", {0, 0, 100, 100});
    clipped.AddComponent<RectMask2D>();
    Panel("Overhang", {0, 0, 400, 400}, &clipped);
    // Overhang's own rectangle contains (200, 200), but its parent's mask ends at 100, so the hit
    // is cut off there. At (50, 50) it is inside the mask and counts.
    EXPECT_EQ(HitNames({200, 200}), (Names{"Base"}));
    EXPECT_EQ(HitNames({50, 50}), (Names{"Overhang", "Base"}));
}

TEST_F(RaycastTest, FollowsRotationAndScale) {
    Image& diamond = Panel("Diamond", {100, 100, 100, 100});
    RectTransform& rect = diamond.rectTransform();
    rect.pivot({0.5f, 0.5f});
    // Set after the pivot, this puts the panel's centre at (150, 150), the point it then turns and
    // scales about.
    rect.anchoredPosition({150, 150});
    rect.localRotation(45);
    // Half the diagonal is about 70.7, so the turned corner reaches y = 220.7. At half scale it
    // reaches only 185.4, and the same point misses.
    EXPECT_EQ(HitNames({150, 215}), (Names{"Diamond"})); // a corner turned upwards
    EXPECT_EQ(HitNames({105, 105}), Names{});            // the old corner, now outside
    rect.localScale({0.5f, 0.5f});
    EXPECT_EQ(HitNames({150, 215}), Names{});
}

// Transparent on the left half of the picture, opaque on the right.
class HalfTransparent final : public ISpriteAlphaSampler {
public:
    std::optional<float> AlphaAt(const TextureKey&, Vector2 uv) const override { return uv.x < 0.5f ? 0.0f : 1.0f; }
};

TEST_F(RaycastTest, AlphaThresholdLetsTapsThroughTransparentPixels) {
    HalfTransparent sampler;
    // The sampler is set on the class, not on one image, and points to a local. It has to be
    // cleared before the test ends; the EXPECT checks let execution reach that line even after a
    // failure.
    Image::alphaSampler(&sampler);
    Sprite picture{"sprites/test.svg", 100, 100, {}, false};
    Panel("Behind", {0, 0, 200, 100});
    Image& front = Panel("Front", {0, 0, 200, 100});
    front.sprite(&picture);
    EXPECT_EQ(HitNames({50, 50}), (Names{"Front", "Behind"})); // threshold 0: the whole rect
    front.alphaHitTestMinimumThreshold(0.1f);
    // x = 50 of 200 is u = 0.25, in the transparent half; x = 150 is u = 0.75, in the opaque half.
    EXPECT_EQ(HitNames({50, 50}), (Names{"Behind"}));
    EXPECT_EQ(HitNames({150, 50}), (Names{"Front", "Behind"}));
    // A radial fill that has not reached a point does not take it either.
    front.type(ImageType::Filled);
    front.fillMethod(FillMethod::Horizontal);
    front.fillOrigin(static_cast<int>(OriginHorizontal::Right));
    front.fillAmount(0.25f);
    // A quarter filled from the right covers x from 150 to 200. The picture is opaque at 140, so
    // only the fill can rule that point out.
    EXPECT_EQ(HitNames({140, 50}), (Names{"Behind"}));
    EXPECT_EQ(HitNames({180, 50}), (Names{"Front", "Behind"}));
    Image::alphaSampler(nullptr);
    // The point is both transparent and outside the filled quarter, yet Front takes it: without a
    // sampler neither is looked at.
    EXPECT_EQ(HitNames({50, 50}), (Names{"Front", "Behind"})); // no sampler: not checked
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
