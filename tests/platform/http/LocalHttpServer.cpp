/*
 * Serves one canned HTTP reply over plain sockets from a background thread. The constructor binds
 * a loopback port before it starts the thread, so Url() works as soon as the object exists. The
 * thread takes a connection, reads the request, records it under the mutex and then answers.
 * Socket waits last at most 20 ms, so the stop flag is noticed soon; the destructor sets it, joins
 * the thread and only then closes the listener.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Quorlan::Tapstride::Testing {

namespace {

/// Waits up to `milliseconds` for `socket` to become readable.
bool Readable(int socket, int milliseconds) {
    pollfd entry{socket, POLLIN, 0};
    // A timeout gives 0 and an error gives -1; both count as not readable.
    return poll(&entry, 1, milliseconds) > 0;
}

std::size_t ContentLength(const std::string& headers) {
    const std::string name = "content-length:";
    std::string lower;
    for (char c : headers)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t at = lower.find(name);
    // Header names ignore case, hence the lowered copy. stoul() skips the space and stops at the
    // line end, so "Content-Length: 12" gives 12; without the header the body counts as empty.
    return at == std::string::npos ? 0 : std::stoul(lower.substr(at + name.size()));
}

void SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send() may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a peer that has gone into an error return instead of a SIGPIPE that
        // would end the test process.
        ssize_t step = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (step <= 0) return;
        sent += static_cast<std::size_t>(step);
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(Reply canned) : reply(std::move(canned)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the system pick a free one; getsockname() then reads back which
    // it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 8) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (listener >= 0) close(listener);
        throw std::runtime_error("cannot start the local test server");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping = true;
    thread.join();
    close(listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

void LocalHttpServer::Serve() {
    while (!stopping) {
        if (!Readable(listener, 20)) continue;
        int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

void LocalHttpServer::Handle(int connection) {
    std::string received;
    std::size_t headerEnd = std::string::npos;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stopping && std::chrono::steady_clock::now() < deadline) {
        // The 4 is the blank line "\r\n\r\n": headers ending at 100 with a length of 8 make the
        // request complete at 112 bytes.
        if (headerEnd != std::string::npos &&
            received.size() >= headerEnd + 4 + ContentLength(received.substr(0, headerEnd))) {
            break;
        }
        if (!Readable(connection, 20)) continue;
        char buffer[4096];
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        received.append(buffer, static_cast<std::size_t>(got));
        if (headerEnd == std::string::npos) headerEnd = received.find("\r\n\r\n");
    }
    if (headerEnd == std::string::npos) return;
    {
        std::lock_guard lock(mutex);
        std::size_t lineEnd = received.find("\r\n");
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // Requests().
        requests.push_back({received.substr(0, lineEnd), received.substr(lineEnd + 2, headerEnd - lineEnd - 2),
                            received.substr(headerEnd + 4)});
    }
    if (reply.silent) {
        while (!stopping)
            Readable(connection, 20);
        return;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " Canned\r\nConnection: close\r\n";
    if (reply.sendContentLength) answer += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    answer += "\r\n" + reply.body;
    SendAll(connection, answer);
}

} // namespace Quorlan::Tapstride::Testing
