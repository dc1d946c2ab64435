/*
 * Settles which renderer to use and spots GL drivers that draw on the CPU. An explicit choice wins
 * over the environment variable, and Auto is the answer when neither gives a usable value.
 */
#include "backends/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Backends::Sdl {

// The match is exact and case-sensitive, so "Software" gives nothing.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "accelerated") return RendererChoice::Accelerated;
    if (text == "software") return RendererChoice::Software;
    return std::nullopt;
}

std::string_view ToString(RendererChoice choice) {
    switch (choice) {
    case RendererChoice::Accelerated: return "accelerated";
    case RendererChoice::Software: return "software";
    case RendererChoice::Auto: break;
    }
    return "auto";
}

RendererChoice ResolveRendererChoice(std::optional<RendererChoice> explicitChoice) {
    if (explicitChoice) return *explicitChoice;
    const char* variable = std::getenv(RendererVariable);
    // A variable set to nothing counts as unset and brings no warning.
    if (variable == nullptr || *variable == '\0') return RendererChoice::Auto;
    if (auto choice = ParseRendererChoice(variable)) return *choice;
    Engine::Log::Warning(std::string(RendererVariable) + "='" + variable +
                         "' is not auto, accelerated or software; choosing by itself");
    return RendererChoice::Auto;
}

bool IsCpuRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Lower-casing lets "LLVMpipe" match. The lambda takes unsigned char because std::tolower is
    // undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
