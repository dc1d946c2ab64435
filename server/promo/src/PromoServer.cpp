/*
 * Puts the redeem service behind one HTTPS POST route and reports requests to a log sink. The
 * constructor loads the certificate, sets httplib's limits and installs the handlers; after it
 * come bind(), then serve(), which blocks until stop() is called from another thread. A request's
 * form fields go into a RedeemRequest, through RedeemService::handle(), and return as a status and
 * a plain text body. Handlers run on several pool threads at once, so the service and the sink
 * must both stand concurrent calls.
 */
#include "PromoServer.h"

#include "Protocol.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace promo {
namespace {

std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    // gmtime_r fills this local struct, where gmtime would share one buffer between the pool
    // threads. The text takes 20 characters for a four-digit year, so 32 bytes are enough.
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Only what a well-formed code looks like reaches the log; the rest is described, not copied.
std::string loggableCode(const std::optional<std::string>& code)
{
    if (!code) {
        return "-";
    }
    // A 40-character code is logged as <malformed:40>, and a field sent empty as <malformed:0>,
    // which keeps it apart from the dash of a missing one.
    return isWellFormedCode(*code) ? *code : "<malformed:" + std::to_string(code->size()) + ">";
}

// Path and verb as the peer sent them, cut short and with nothing that could start a new log line.
std::string printable(const std::string& text, std::size_t limit)
{
    std::string out;
    for (char c : text.substr(0, limit)) {
        // A space becomes '?' as well, so the text stays one field of the space-separated log
        // line.
        out.push_back(c >= 0x21 && c <= 0x7e ? c : '?');
    }
    return text.size() > limit ? out + "..." : out;
}

// The colon tells a reward from the fixed words, which have none: "5:2.5" is logged as
// "reward:5:2.5", "wrongcode" as it stands.
std::string loggableAnswer(const RedeemResponse& response)
{
    if (response.status != 200) {
        return "-";
    }
    return response.body.find(':') != std::string::npos ? "reward:" + response.body : response.body;
}

}  // namespace

PromoServer::PromoServer(const ServerOptions& options, RedeemService& service, LogSink log)
    : m_options(options), m_service(service), m_log(std::move(log))
{
    if (!m_log) {
        m_log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    }
    m_server = std::make_unique<httplib::SSLServer>(m_options.certificateFile.c_str(), m_options.keyFile.c_str());
    // The SSLServer constructor does not throw on an unusable certificate or key, so the failure
    // has to be asked for here.
    if (!m_server->is_valid()) {
        throw std::runtime_error("cannot use certificate " + m_options.certificateFile + " with key " +
                                 m_options.keyFile);
    }
    const std::size_t threads = std::max<std::size_t>(1, m_options.threads);
    // The factory runs later, when listening starts, so it captures the count by value; httplib
    // takes ownership of the pool it returns.
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_server->set_payload_max_length(m_options.maxRequestBytes);
    m_server->set_read_timeout(m_options.readTimeoutSeconds, 0);
    m_server->set_write_timeout(m_options.readTimeoutSeconds, 0);
    // An open connection occupies a pool thread, so it is closed after 20 requests to give others
    // a turn.
    m_server->set_keep_alive_max_count(20);
    // Answers are one small packet: send it now rather than wait for the peer's acknowledgement.
    m_server->set_tcp_nodelay(true);

    m_server->Post(kRedeemPath, [this](const httplib::Request& request, httplib::Response& reply) {
        const auto started = std::chrono::steady_clock::now();
        RedeemRequest redeem;
        redeem.address = request.remote_addr;
        // A prefix test, so a charset parameter after the media type is accepted. For other types
        // both fields stay unset, which the service answers with 400.
        const bool isForm =
            request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
        if (isForm && request.has_param(kCodeField)) {
            redeem.code = request.get_param_value(kCodeField);
        }
        if (isForm && request.has_param(kDeviceField)) {
            redeem.deviceId = request.get_param_value(kDeviceField);
        }
        const RedeemResponse response = m_service.handle(redeem);
        reply.status = response.status;
        reply.set_content(response.body, "text/plain; charset=utf-8");

        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        char elapsed[32];
        std::snprintf(elapsed, sizeof elapsed, "%.2fms", ms);
        // The device is shown by the first 16 characters of its hash, or by a dash when the
        // request was refused before hashing.
        std::string line = utcNow() + " " + request.remote_addr + " device=" +
                           (response.deviceHash.empty() ? "-" : response.deviceHash.substr(0, 16)) +
                           " code=" + loggableCode(redeem.code) + " status=" + std::to_string(response.status) +
                           " answer=" + loggableAnswer(response) + " " + elapsed;
        if (!response.error.empty()) {
            line += " error=\"" + response.error + "\"";
        }
        m_log(line);
    });
    // Requests httplib turns away before any handler (too large, wrong path or verb) get their line too.
    m_server->set_error_handler([this](const httplib::Request& request, httplib::Response& reply) {
        m_log(utcNow() + " " + request.remote_addr + " device=- code=- status=" + std::to_string(reply.status) +
              " answer=- refused " + printable(request.method, 16) + " " + printable(request.path, 64));
    });
}

PromoServer::~PromoServer()
{
    // stop() does not wait for serve() to return, so a thread running serve() must be joined
    // before the object is destroyed.
    stop();
}

int PromoServer::bind()
{
    int port = m_options.port;
    if (port == 0) {
        // The system picks the port here and httplib returns it, or a negative number on failure;
        // the fixed-port branch maps its failure to -1 so that one check covers both.
        port = m_server->bind_to_any_port(m_options.bindAddress);
    } else if (!m_server->bind_to_port(m_options.bindAddress, port)) {
        port = -1;
    }
    if (port < 0) {
        throw std::runtime_error("cannot listen on " + m_options.bindAddress + ":" + std::to_string(m_options.port));
    }
    return port;
}

void PromoServer::serve()
{
    m_server->listen_after_bind();
}

void PromoServer::stop()
{
    if (m_server) {
        m_server->stop();
    }
}

}  // namespace promo
