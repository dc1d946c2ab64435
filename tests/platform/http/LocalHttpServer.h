#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quorlan::Tapstride::Testing {

/// A minimal HTTP/1.1 server on 127.0.0.1 for client tests: it takes one connection at a
/// time, reads the request (headers and a Content-Length body), writes down what it got and
/// answers with the canned reply, or stays silent to test timeouts. Everything it does is
/// bounded, and the destructor stops it.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Without a Content-Length the body ends when the connection closes.
        bool sendContentLength = true;
        /// Never answers; keeps the connection open until the server stops.
        bool silent = false;
    };
    struct Request {
        std::string requestLine;
        std::string headers;
        std::string body;
    };

    explicit LocalHttpServer(Reply reply);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const;
    [[nodiscard]] std::vector<Request> Requests() const;

private:
    void Serve();
    void Handle(int connection);

    const Reply reply;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

} // namespace Quorlan::Tapstride::Testing
