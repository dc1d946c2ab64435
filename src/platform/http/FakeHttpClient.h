#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/IHttpClient.h"

namespace Quorlan::Tapstride::Platform {

/// Answers requests from a table of responses by address. An address without an entry gets
/// a failed response, like a server that cannot be reached. Requests complete at once,
/// unless held: then they stay pending until Release(), which lets a test look at the game
/// while a request is in flight.
class FakeHttpClient final : public IHttpClient {
public:
    struct SentRequest {
        std::string Url;
        FormFields Fields;
        HttpRequestOptions Options;
    };

    using IHttpClient::PostForm;
    [[nodiscard]] std::shared_ptr<const HttpRequest> PostForm(std::string_view url, const FormFields& fields,
                                                              const HttpRequestOptions& options) override;

    /// A successful answer with status 200 and `body`.
    void AnswerWith(std::string_view url, std::string body);
    /// Any response, a failure included.
    void Answer(std::string_view url, HttpResponse response);

    void HoldResponses(bool hold) { holding = hold; }
    /// Completes every held request with its answer.
    void Release();
    [[nodiscard]] std::size_t PendingCount() const { return held.size(); }

    [[nodiscard]] const std::vector<SentRequest>& Sent() const { return sent; }

private:
    [[nodiscard]] HttpResponse ResponseFor(const std::string& url) const;

    std::map<std::string, HttpResponse, std::less<>> answers;
    std::vector<SentRequest> sent;
    std::vector<std::pair<std::shared_ptr<HttpRequest>, HttpResponse>> held;
    bool holding = false;
};

} // namespace Quorlan::Tapstride::Platform
