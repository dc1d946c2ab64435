#pragma once

#include "RedeemService.h"

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class SSLServer;
}

namespace promo {

struct ServerOptions {
    std::string certificateFile;
    std::string keyFile;
    std::string bindAddress = "127.0.0.1";
    int port = 8443;  // 0: any free port
    std::size_t maxRequestBytes = 4096;
    std::size_t threads = 8;
    int readTimeoutSeconds = 5;
};

// The redemption endpoint over HTTPS. One log line per request goes to `log` (stderr by default).
class PromoServer {
public:
    using LogSink = std::function<void(const std::string&)>;

    PromoServer(const ServerOptions& options, RedeemService& service, LogSink log = {});
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    // Binds, and returns the port (throws when the certificate, key or address is unusable).
    int bind();
    // Serves until stop() from another thread.
    void serve();
    void stop();

private:
    ServerOptions m_options;
    RedeemService& m_service;
    LogSink m_log;
    std::unique_ptr<httplib::SSLServer> m_server;
};

}  // namespace promo
