#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Backends::Sdl {

/// Which SDL renderer draws the window.
///
/// Auto takes the accelerated one unless its GL driver rasterises on the CPU (llvmpipe, softpipe,
/// swrast: a machine without a GPU), where SDL's own software renderer costs a fraction of the time.
enum class RendererChoice { Auto, Accelerated, Software };

/// "auto", "accelerated" or "software"; nothing for anything else.
[[nodiscard]] std::optional<RendererChoice> ParseRendererChoice(std::string_view text);
[[nodiscard]] std::string_view ToString(RendererChoice choice);

/// The environment variable that picks the renderer when the command line does not.
inline constexpr const char* RendererVariable = "TAPSTRIDE_RENDERER";

/// `explicitChoice` when given, else the environment variable's (an unknown value is logged and
/// ignored), else Auto.
[[nodiscard]] RendererChoice ResolveRendererChoice(std::optional<RendererChoice> explicitChoice);

/// Whether a GL renderer string names a driver that rasterises on the CPU.
[[nodiscard]] bool IsCpuRasterizer(std::string_view glRenderer);

} // namespace Quorlan::Tapstride::Backends::Sdl
