#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// SHA-256 and HMAC-SHA-256, enough to derive identifiers that do not reveal what they were
/// made from. Not meant for bulk data: everything is hashed from one buffer.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    [[nodiscard]] static Digest Hash(std::string_view data);
    [[nodiscard]] static Digest Hmac(std::string_view key, std::string_view message);
    /// Lower-case hexadecimal, 64 characters.
    [[nodiscard]] static std::string ToHex(const Digest& digest);
};

} // namespace Quorlan::Tapstride::Platform
