#pragma once

#include <atomic>
#include <utility>

#include "platform/http/HttpResponse.h"

namespace Quorlan::Tapstride::Platform {

/// A request in flight, shared by the caller and the client that carries it out. The caller
/// checks IsDone() from the main thread (typically once a frame, from a routine) and reads
/// Response() once it is true. The client writes the response exactly once, before IsDone()
/// turns true, so a done request can be read without locks; it stays valid whatever happens
/// to the client or to the caller's owner.
class HttpRequest {
public:
    [[nodiscard]] bool IsDone() const { return done.load(std::memory_order_acquire); }

    /// The outcome; only meaningful once IsDone() is true.
    [[nodiscard]] const HttpResponse& Response() const { return response; }

    /// Called once by the client that carries the request out.
    void Complete(HttpResponse result) {
        response = std::move(result);
        done.store(true, std::memory_order_release);
    }

private:
    HttpResponse response;
    std::atomic<bool> done{false};
};

} // namespace Quorlan::Tapstride::Platform
