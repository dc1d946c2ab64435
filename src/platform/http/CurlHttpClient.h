#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/http/HttpClientOptions.h"
#include "platform/http/IHttpClient.h"

namespace Quorlan::Tapstride::Platform {

/// HTTP over libcurl with certificate and host-name verification, no redirects, connect and
/// total timeouts and a cap on the response size. Requests are carried out one after another
/// on a worker thread of the client's own, started with the first request; the game's code
/// stays on its main thread and only polls the returned requests. Destroying the client
/// aborts the request in flight, fails those still queued and joins the worker.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(HttpClientOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    using IHttpClient::PostForm;
    [[nodiscard]] std::shared_ptr<const HttpRequest> PostForm(std::string_view url, const FormFields& fields,
                                                              const HttpRequestOptions& options) override;

private:
    struct Job {
        std::string url;
        std::string body;
        HttpRequestOptions options;
        std::shared_ptr<HttpRequest> request;
    };

    void Work();
    [[nodiscard]] HttpResponse Perform(const Job& job) const;

    const HttpClientOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

} // namespace Quorlan::Tapstride::Platform
