#pragma once

#include <string>

namespace Quorlan::Tapstride::Platform {

/// The outcome of one request. `Succeeded` is true only for a complete answer with a 2xx
/// status; a transport failure, a timeout, an oversized body or an error status all count as
/// failures, with `Error` saying which.
struct HttpResponse {
    bool Succeeded = false;
    /// The HTTP status, or 0 when no answer arrived.
    long StatusCode = 0;
    std::string Body;
    std::string Error;
};

} // namespace Quorlan::Tapstride::Platform
