#pragma once

#include <memory>
#include <string_view>

#include "platform/http/FormFields.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpRequestOptions.h"

namespace Quorlan::Tapstride::Platform {

/// Sends form-encoded POST requests and hands back the body as text. Requests run in the
/// background; the game never blocks on one, and learns the outcome by polling the returned
/// request from its main thread.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Starts a POST of `fields` to `url`. Never throws for network trouble: a request that
    /// cannot be made completes as failed.
    [[nodiscard]] virtual std::shared_ptr<const HttpRequest> PostForm(std::string_view url, const FormFields& fields,
                                                                      const HttpRequestOptions& options) = 0;
    [[nodiscard]] std::shared_ptr<const HttpRequest> PostForm(std::string_view url, const FormFields& fields) {
        return PostForm(url, fields, HttpRequestOptions{});
    }
};

} // namespace Quorlan::Tapstride::Platform
