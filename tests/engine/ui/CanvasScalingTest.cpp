#include <gtest/gtest.h>

#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Engine {
namespace {

TEST(CanvasScalingTest, FitsTheCanvasWithBarsOnTheSidesLeftOver) {
    struct Case {
        PixelSize window;
        float scale;
        float left;
        float top;
    };
    const Case cases[] = {
        {{640, 960}, 1, 0, 0},    {{1280, 960}, 1, 320, 0}, // wide: bars left and right
        {{640, 1280}, 1, 0, 160},                           // tall: bars above and below
        {{320, 480}, 0.5f, 0, 0}, {{1080, 2340}, 1.6875f, 0, 360},
    };
    for (const auto& c : cases) {
        CanvasScaling fit = CanvasScaling::Fit(c.window);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.window.width << "x" << c.window.height;
        EXPECT_FLOAT_EQ(fit.left, c.left);
        EXPECT_FLOAT_EQ(fit.top, c.top);
    }
}

TEST(CanvasScalingTest, MapsWindowPixelsToCanvasUnitsAndBack) {
    CanvasScaling fit = CanvasScaling::Fit({1280, 960});
    // The window's top-left pixel of the canvas is the canvas's top-left corner (y up).
    EXPECT_EQ(fit.WindowToCanvas({320, 0}), (Vector2{0, 960}));
    EXPECT_EQ(fit.WindowToCanvas({960, 960}), (Vector2{640, 0}));
    EXPECT_EQ(fit.WindowToCanvas({0, 480}), (Vector2{-320, 480})); // in a bar: outside the canvas
    Vector2 point{123.5f, 456.25f};
    EXPECT_EQ(fit.WindowToCanvas(fit.CanvasToWindow(point)), point);
    EXPECT_FLOAT_EQ(CanvasScaling::Fit({0, 0}).scale, 1); // no window yet: identity
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
