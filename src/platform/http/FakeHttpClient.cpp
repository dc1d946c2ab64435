/*
 * Stands in for the network by recording each POST and answering it from a table keyed by the
 * exact URL. Everything runs on the calling thread, so a request is already done when PostForm
 * returns, unless responses are being held.
 */
#include "platform/http/FakeHttpClient.h"

#include <utility>

namespace Quorlan::Tapstride::Platform {

std::shared_ptr<const HttpRequest> FakeHttpClient::PostForm(std::string_view url, const FormFields& fields,
                                                            const HttpRequestOptions& options) {
    sent.push_back({std::string(url), fields, options});
    auto request = std::make_shared<HttpRequest>();
    // Chosen at the time of posting: changing the table later does not alter the answer of a held
    // request.
    HttpResponse response = ResponseFor(std::string(url));
    if (holding) {
        held.emplace_back(request, std::move(response));
    } else {
        request->Complete(std::move(response));
    }
    return request;
}

HttpResponse FakeHttpClient::ResponseFor(const std::string& url) const {
    auto answer = answers.find(url);
    if (answer != answers.end()) return answer->second;
    HttpResponse unreachable;
    unreachable.Error = "no answer for " + url;
    return unreachable;
}

void FakeHttpClient::AnswerWith(std::string_view url, std::string body) {
    HttpResponse response;
    response.Succeeded = true;
    response.StatusCode = 200;
    response.Body = std::move(body);
    Answer(url, std::move(response));
}

void FakeHttpClient::Answer(std::string_view url, HttpResponse response) {
    answers.insert_or_assign(std::string(url), std::move(response));
}

void FakeHttpClient::Release() {
    // The list is emptied before any request completes, so PendingCount() is already 0 by then.
    auto released = std::move(held);
    held.clear();
    for (auto& [request, response] : released)
        request->Complete(std::move(response));
}

} // namespace Quorlan::Tapstride::Platform
