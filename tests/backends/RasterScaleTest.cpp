#include <gtest/gtest.h>

#include <filesystem>

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/RenderResources.h"
#include "backends/sdl/SoftwareTarget.h"
#include "engine/backend/DrawList.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

const std::filesystem::path TestData = std::filesystem::path(TAPSTRIDE_TEST_DATA) / "backends";

/// One 128 x 128 sprite over a quarter of the canvas, and a line of text.
Engine::DrawList Badge() {
    Engine::DrawList list;
    Engine::Geometry& g = list.AddGeometry();
    g.texture = {"badge.svg", 128, 128};
    const Engine::Color32 white{255, 255, 255, 255};
    g.vertices = {{{0, 0}, {0, 0}, white}, {{128, 0}, {1, 0}, white}, {{128, 128}, {1, 1}, white},
                  {{0, 128}, {0, 1}, white}};
    g.indices = {0, 1, 2, 0, 2, 3};
    Engine::TextLine& text = list.AddText();
    text.font = "RobotoSlab-Regular";
    text.pixelSize = 30;
    text.text = "$12";
    text.position = {10, 900};
    return list;
}

Engine::CanvasScaling At(float scale) {
    return Engine::CanvasScaling::Fit({static_cast<int>(640 * scale), static_cast<int>(960 * scale)});
}

struct RasterScaleTest : ::testing::Test {
    RenderResources resources{TestData};
    SoftwareTarget target{1280, 1920};
};

TEST_F(RasterScaleTest, ADecodedSpriteIsLetGoOnceItIsATexture) {
    DrawListRenderer drawer(target.renderer(), resources.sprites, resources.fonts);
    drawer.Draw(Badge(), At(1));
    EXPECT_EQ(drawer.textureBytes(), 128u * 128 * 4);
    EXPECT_EQ(resources.sprites.HeldBytes(), 0u);
    drawer.Draw(Badge(), At(1));
    EXPECT_EQ(resources.sprites.LoadCount(), 1u) << "the texture is drawn from, not the file decoded again";
}

TEST_F(RasterScaleTest, ANewScaleDropsTheRastersOfTheOldOne) {
    DrawListRenderer drawer(target.renderer(), resources.sprites, resources.fonts);
    drawer.Draw(Badge(), At(1));
    drawer.Draw(Badge(), At(2));
    EXPECT_EQ(drawer.textureBytes(), 256u * 256 * 4) << "only the sprite at the new scale";
    const auto rasterised = drawer.texts().RasterisedCount();
    drawer.Draw(Badge(), At(1));
    EXPECT_EQ(drawer.textureBytes(), 128u * 128 * 4);
    EXPECT_EQ(drawer.texts().RasterisedCount(), rasterised + 1) << "the text is made again at the old size";
}

TEST_F(RasterScaleTest, WhileTheScaleIsMovingTheOldRastersAreDrawnStretched) {
    DrawListRenderer drawer(target.renderer(), resources.sprites, resources.fonts, 60'000);
    drawer.Draw(Badge(), At(1));
    EXPECT_FALSE(drawer.settling());
    for (float scale : {1.2f, 1.5f, 1.9f, 2.0f})
        drawer.Draw(Badge(), At(scale));
    EXPECT_TRUE(drawer.settling());
    EXPECT_EQ(drawer.textureBytes(), 128u * 128 * 4) << "nothing rasterised at the passing sizes";
    EXPECT_EQ(resources.sprites.LoadCount(), 1u);
    drawer.Draw(Badge(), At(1));
    EXPECT_FALSE(drawer.settling()) << "back at the scale the rasters were made at";
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
