#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Quorlan::Tapstride::Testing {

/// An HTTPS server on 127.0.0.1 with a certificate and key from files, for the client's TLS
/// tests. Its paths: /answer says "3:50", /big sends `bigBytes` bytes, /stall waits until the
/// server stops, /redirect sends the client to `redirectTo`.
class LocalHttpsServer {
public:
    struct Setup {
        std::string certificateFile;
        std::string keyFile;
        std::string redirectTo;
        std::size_t bigBytes = 1 << 20;
    };

    explicit LocalHttpsServer(Setup setup);
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const;

private:
    Setup setup;
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

} // namespace Quorlan::Tapstride::Testing
