#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// Direction of a currency movement: Source = the player gained it, Sink = the player spent it.
enum class ResourceFlow { Source, Sink };

[[nodiscard]] constexpr std::string_view ToString(ResourceFlow flow) {
    return flow == ResourceFlow::Source ? "Source" : "Sink";
}

} // namespace Quorlan::Tapstride::Platform
