#pragma once

#include <cstddef>
#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// Which links the game may hand to the device: "http://" and "https://" addresses with a host
/// and no user part, and "market://" store links; schemes in any letter case. Everything else
/// is refused, as is any link with white space, control characters or non-ASCII bytes (a
/// link is never split or reinterpreted on its way to the opener) or longer than MaximumLength.
class UrlFilter {
public:
    static constexpr std::size_t MaximumLength = 2048;

    [[nodiscard]] static bool IsAllowed(std::string_view url);
};

} // namespace Quorlan::Tapstride::Platform
