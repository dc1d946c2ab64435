/*
 * Checks how a renderer is chosen: driver names are sorted into CPU and other drivers, and a
 * command-line choice is weighed against an environment variable. The second test changes that
 * variable step by step, so its lines depend on their order.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/sdl/RendererChoice.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

TEST(RendererChoice, OnlyDriversThatDrawOnTheCpuCountAsCpuRasterizers) {
    EXPECT_TRUE(IsCpuRasterizer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsCpuRasterizer("Gallium 0.4 on softpipe"));
    EXPECT_TRUE(IsCpuRasterizer("Software Rasterizer (SWRAST)"));
    EXPECT_FALSE(IsCpuRasterizer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(IsCpuRasterizer("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)")) << "LLVM alone is no sign";
    EXPECT_FALSE(IsCpuRasterizer(""));
}

TEST(RendererChoice, TheCommandLineBeatsTheEnvironmentAndABadValueIsIgnored) {
    ::setenv(RendererVariable, "software", 1);
    EXPECT_EQ(ResolveRendererChoice(std::nullopt), RendererChoice::Software);
    EXPECT_EQ(ResolveRendererChoice(RendererChoice::Accelerated), RendererChoice::Accelerated);
    ::setenv(RendererVariable, "fastest", 1);
    // An unknown word counts as no setting at all and falls back to Auto, the same result as the
    // unset variable below.
    EXPECT_EQ(ResolveRendererChoice(std::nullopt), RendererChoice::Auto);
    ::unsetenv(RendererVariable);
    EXPECT_EQ(ResolveRendererChoice(std::nullopt), RendererChoice::Auto);
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
