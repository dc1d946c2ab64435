#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Quorlan::Tapstride::Platform {

/// Limits of the HTTP client. The defaults suit the game's one short request (a promo code):
/// a stalled server is given up on quickly, and a misbehaving one cannot fill memory.
struct HttpClientOptions {
    std::chrono::milliseconds ConnectTimeout{10'000};
    /// The whole exchange, connection included.
    std::chrono::milliseconds TotalTimeout{20'000};
    std::size_t MaximumResponseBytes = 64 * 1024;
    /// Comma-separated schemes the client will use. Only "https" in the game; tests against a
    /// local plain server add "http".
    std::string AllowedProtocols = "https";
};

} // namespace Quorlan::Tapstride::Platform
