/*
 * Runs the curl client against servers on the loopback interface, checking which TLS peers it
 * accepts and what a refused, stalled, oversized or redirected exchange leaves in the response.
 * Each test starts a server with certificate files from the fixture, posts a form to one of its
 * paths and polls the returned request until it is done. The certificates are a fixture member, so
 * they outlive the servers and clients created inside a test body.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "LocalHttpsServer.h"
#include "platform/http/CurlHttpClient.h"
#include "support/QuietLog.h"
#include "support/TestCertificates.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using namespace std::chrono_literals;
using Testing::LocalHttpsServer;

// Polls every 5 ms for at most 20 s, so a request that never ends fails the test instead of
// hanging it. EXPECT_TRUE does not leave the function, so a response is returned in either case.
HttpResponse Await(const std::shared_ptr<const HttpRequest>& request) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(request->IsDone());
    return request->Response();
}

/// The game's client as it ships (HTTPS only), trusting the test authority through the
/// request's CA file as the settings would name it.
class HttpsClientTest : public ::testing::Test {
protected:
    HttpRequestOptions TrustTestAuthority() const { return {certificates.caFile()}; }
    LocalHttpsServer::Setup Serving(const std::string& certificate, const std::string& key) const {
        return {certificate, key, "", 1 << 20};
    }

    promotest::TestCertificates certificates;
    Testing::QuietLog quiet;
};

TEST_F(HttpsClientTest, AnswersFromAServerTheNamedAuthorityVouchesFor) {
    LocalHttpsServer server(Serving(certificates.serverCertificate(), certificates.serverKey()));
    CurlHttpClient client;
    const HttpResponse response = Await(client.PostForm(server.Url("/answer"), {{"code", "abc"}}, TrustTestAuthority()));
    EXPECT_TRUE(response.Succeeded) << response.Error;
    EXPECT_EQ(response.Body, "3:50");

    // Same server and certificate, but no CA file: trust is the only difference, so this failure
    // shows that the first success came from the named authority.
    const HttpResponse systemStore = Await(client.PostForm(server.Url("/answer"), {{"code", "abc"}}));
    EXPECT_FALSE(systemStore.Succeeded) << "the system's store does not know the test authority";
    EXPECT_TRUE(systemStore.Body.empty());
}

TEST_F(HttpsClientTest, RefusesSelfSignedCertificatesAndOtherHostNames) {
    const struct {
        std::string certificate, key;
        const char* what;
    } refused[] = {
        {certificates.selfSignedCertificate(), certificates.selfSignedKey(), "self-signed"},
        {certificates.otherHostCertificate(), certificates.otherHostKey(), "issued for another host"},
    };
    for (const auto& c : refused) {
        LocalHttpsServer server(Serving(c.certificate, c.key));
        CurlHttpClient client;
        const HttpResponse response = Await(client.PostForm(server.Url("/answer"), {}, TrustTestAuthority()));
        EXPECT_FALSE(response.Succeeded) << c.what;
        // The handshake fails before any HTTP status line arrives, so the status stays 0.
        EXPECT_EQ(response.StatusCode, 0) << c.what;
        EXPECT_TRUE(response.Body.empty()) << c.what;
    }
}

TEST_F(HttpsClientTest, AStalledServerEndsAtTheTimeoutAndAnOversizedAnswerIsDropped) {
    LocalHttpsServer server(Serving(certificates.serverCertificate(), certificates.serverKey()));
    HttpClientOptions options;
    options.TotalTimeout = 500ms;
    // /big sends 1 << 20 = 1,048,576 bytes, 256 times this limit.
    options.MaximumResponseBytes = 4096;
    CurlHttpClient client(options);

    const auto started = std::chrono::steady_clock::now();
    const HttpResponse stalled = Await(client.PostForm(server.Url("/stall"), {}, TrustTestAuthority()));
    EXPECT_FALSE(stalled.Succeeded);
    EXPECT_NE(stalled.Error.find("timed out"), std::string::npos) << stalled.Error;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);

    // The /stall handler keeps looping until the server stops, so another of the library's worker
    // threads has to answer this request.
    const HttpResponse big = Await(client.PostForm(server.Url("/big"), {}, TrustTestAuthority()));
    EXPECT_FALSE(big.Succeeded);
    EXPECT_TRUE(big.Body.empty()) << "not even the first part of a cut answer is handed on";
}

TEST_F(HttpsClientTest, ARedirectIsNotFollowedLeastOfAllToPlainHttp) {
    Testing::LocalHttpServer plain({200, "3:50"});
    LocalHttpsServer server({certificates.serverCertificate(), certificates.serverKey(), plain.Url("/answer"), 1});
    CurlHttpClient client;
    const HttpResponse response = Await(client.PostForm(server.Url("/redirect"), {}, TrustTestAuthority()));
    EXPECT_FALSE(response.Succeeded);
    // A 307 keeps the method and body, so a client that followed it would post the form to the
    // plain server. Seeing the 307 itself shows that the client stopped there.
    EXPECT_EQ(response.StatusCode, 307);
    EXPECT_NE(response.Body, "3:50");
    EXPECT_TRUE(plain.Requests().empty()) << "nothing may reach the plain-text address";
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
