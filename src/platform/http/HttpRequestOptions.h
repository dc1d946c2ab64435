#pragma once

#include <string>

namespace Quorlan::Tapstride::Platform {

/// What one request trusts. A server of the game's own may carry a certificate from an
/// authority of its own; the player's settings can name that authority's certificate.
struct HttpRequestOptions {
    /// A PEM file of the authorities to trust instead of the system's store; empty: the system's.
    std::string CaFile;
};

} // namespace Quorlan::Tapstride::Platform
