/*
 * Runs an httplib TLS server on a loopback port with a fixed handler for each test path. The
 * constructor loads the certificate, registers the handlers and binds, and only then starts the
 * listening thread. Handlers reach the setup and the stop flag through `this`, which holds because
 * the destructor joins the thread before the members go.
 */
#include "LocalHttpsServer.h"

#include <httplib.h>

#include <stdexcept>

namespace Quorlan::Tapstride::Testing {

LocalHttpsServer::LocalHttpsServer(Setup chosen) : setup(std::move(chosen)) {
    server = std::make_unique<httplib::SSLServer>(setup.certificateFile.c_str(), setup.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("test HTTPS server: unusable certificate or key");
    server->Post("/answer", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("3:50", "text/plain");
    });
    server->Post("/big", [this](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(std::string(setup.bigBytes, '7'), "text/plain");
    });
    server->Post("/stall", [this](const httplib::Request&, httplib::Response&) {
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    server->Post("/redirect", [this](const httplib::Request&, httplib::Response& reply) {
        // 307 tells the client to repeat the POST with its body at the new address.
        reply.set_redirect(setup.redirectTo, 307);
    });
    port = server->bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, so no running thread is left behind.
    if (port <= 0) throw std::runtime_error("test HTTPS server: cannot listen on 127.0.0.1");
    // Bound already: connections made before the thread listens wait in the backlog.
    thread = std::thread([this] { server->listen_after_bind(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    stopping = true; // first: stopping the server waits for the stalled handler
    server->stop();
    thread.join();
}

std::string LocalHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

} // namespace Quorlan::Tapstride::Testing
