/*
 * Checks form encoding, the curl-based client and the fake client. The curl client is run against
 * a small local server, so real requests are sent and both ends can be inspected. `PostForm`
 * returns at once with a shared request, which the tests poll through `WaitUntilDone` before they
 * read its response. Failures are reported in the response, not thrown, whether they come from a
 * status, a size limit, a timeout or a shutdown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/http/FormEncoding.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using namespace std::chrono_literals;
using Testing::LocalHttpServer;

/// Polls as the game's frame loop would, for at most `limit`.
bool WaitUntilDone(const HttpRequest& request, std::chrono::milliseconds limit = 10s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    // Asks once more, so a request that finishes just as the limit expires still counts as done.
    // The limit matters only when something is wrong, since the loop ends as soon as the request
    // does.
    return request.IsDone();
}

// For tests that need a request to stay unanswered until a timeout or a shutdown ends it.
LocalHttpServer::Reply SilentReply() {
    LocalHttpServer::Reply reply;
    reply.silent = true;
    return reply;
}

HttpClientOptions LocalOptions() {
    HttpClientOptions options;
    options.AllowedProtocols = "http"; // the test server has no certificate
    return options;
}

class HttpClientTest : public ::testing::Test {
protected:
    Testing::QuietLog quiet;
};

TEST(FormEncoding, EncodesNamesAndValues) {
    struct Case {
        FormFields fields;
        const char* body;
    };
    // Spaces become plus signs, so a real plus has to be escaped, as do the characters that
    // separate fields. Text beyond ASCII is escaped byte by byte: the é is two bytes in UTF-8 and
    // gives %C3%A9. An empty value keeps its equals sign.
    const Case cases[] = {
        {{}, ""},
        {{{"code", "ABC123"}, {"device_id", "4f2a"}}, "code=ABC123&device_id=4f2a"},
        {{{"a b", "x y"}}, "a+b=x+y"},
        {{{"q", "&=+%/?#"}}, "q=%26%3D%2B%25%2F%3F%23"},
        {{{"keep", "-._~"}}, "keep=-._~"},
        {{{"t", "caf\xc3\xa9\n"}}, "t=caf%C3%A9%0A"},
        {{{"empty", ""}}, "empty="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeForm(c.fields), c.body);
}

TEST_F(HttpClientTest, PostsTheFormAndHandsBackTheBody) {
    LocalHttpServer server({200, "3:50"});
    CurlHttpClient client(LocalOptions());

    auto request =
        client.PostForm(server.Url("/games/tapstride/redeemcode.php"), {{"code", "ab c&d"}, {"device_id", "4f2a"}});
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_TRUE(request->Response().Succeeded) << request->Response().Error;
    EXPECT_EQ(request->Response().StatusCode, 200);
    EXPECT_EQ(request->Response().Body, "3:50");

    auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].requestLine, "POST /games/tapstride/redeemcode.php HTTP/1.1");
    EXPECT_NE(received[0].headers.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // The ampersand inside the code arrives as %26; left bare it would start another field.
    EXPECT_EQ(received[0].body, "code=ab+c%26d&device_id=4f2a");
}

TEST_F(HttpClientTest, ErrorStatusesAndOversizedBodiesAreFailures) {
    struct Case {
        LocalHttpServer::Reply reply;
        long status;
        const char* error;
        const char* body;
    };
    // The last two bodies are 4,096 bytes against a limit of 1,024, once with the length announced
    // and once without. The client therefore has to count what arrives as well as read the header.
    // Both fail in spite of status 200.
    const Case cases[] = {
        {{500, "server trouble"}, 500, "HTTP status 500", "server trouble"},
        {{200, std::string(4096, 'x'), true}, 200, "larger than 1024 bytes", ""},
        {{200, std::string(4096, 'x'), false}, 200, "larger than 1024 bytes", ""}, // no length announced
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.reply);
        HttpClientOptions options = LocalOptions();
        options.MaximumResponseBytes = 1024;
        CurlHttpClient client(options);
        auto request = client.PostForm(server.Url("/"), {{"code", "x"}});
        ASSERT_TRUE(WaitUntilDone(*request));
        const HttpResponse& response = request->Response();
        EXPECT_FALSE(response.Succeeded) << c.error;
        EXPECT_EQ(response.StatusCode, c.status) << c.error;
        EXPECT_NE(response.Error.find(c.error), std::string::npos) << response.Error;
        EXPECT_EQ(response.Body, c.body) << "an error page is kept for diagnosis, a cut-off body never";
    }
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
    LocalHttpServer server(SilentReply());
    HttpClientOptions options = LocalOptions();
    // Far below the 5 seconds allowed further down, which leaves slow machines plenty of room
    // while still showing that this setting ended the wait.
    options.TotalTimeout = 300ms;
    CurlHttpClient client(options);

    auto started = std::chrono::steady_clock::now();
    auto request = client.PostForm(server.Url("/"), {});
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_FALSE(request->Response().Succeeded);
    EXPECT_NE(request->Response().Error.find("timed out"), std::string::npos) << request->Response().Error;
}

TEST_F(HttpClientTest, OnlyHttpsByDefaultAndUnreachableServersFail) {
    LocalHttpServer server({200, "ok"});
    // Built with default options, which do not allow plain http, so the request fails before the
    // server sees anything.
    CurlHttpClient httpsOnly;
    auto plain = httpsOnly.PostForm(server.Url("/"), {});
    ASSERT_TRUE(WaitUntilDone(*plain));
    EXPECT_FALSE(plain->Response().Succeeded);
    EXPECT_TRUE(server.Requests().empty()) << "a plain-text request must not leave the client";

    CurlHttpClient client(LocalOptions());
    // Nothing is expected to listen on this port, so the connection is refused. With no reply
    // there is no status to report, and it stays 0.
    auto refused = client.PostForm("http://127.0.0.1:1/", {});
    ASSERT_TRUE(WaitUntilDone(*refused));
    EXPECT_FALSE(refused->Response().Succeeded);
    EXPECT_EQ(refused->Response().StatusCode, 0);
    EXPECT_FALSE(refused->Response().Error.empty());
}

TEST_F(HttpClientTest, ShuttingDownCancelsWhatIsInFlightOrQueued) {
    LocalHttpServer server(SilentReply());
    // Declared outside the block so that the requests can still be read after the client is gone.
    std::shared_ptr<const HttpRequest> inFlight;
    std::shared_ptr<const HttpRequest> queued;
    auto started = std::chrono::steady_clock::now();
    {
        CurlHttpClient client(LocalOptions());
        inFlight = client.PostForm(server.Url("/first"), {});
        queued = client.PostForm(server.Url("/second"), {});
        // Waits up to about 2.5 seconds for the server to see a request, so that one is truly in
        // flight when the block ends and the client is destroyed.
        for (int i = 0; i < 500 && server.Requests().empty(); ++i)
            std::this_thread::sleep_for(5ms);
    }
    // The server never answers, so a quick end means that destroying the client cut the requests
    // short. Both are already done at this point, with no further polling.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    ASSERT_TRUE(inFlight->IsDone());
    ASSERT_TRUE(queued->IsDone());
    EXPECT_NE(inFlight->Response().Error.find("cancelled"), std::string::npos) << inFlight->Response().Error;
    EXPECT_NE(queued->Response().Error.find("cancelled"), std::string::npos) << queued->Response().Error;
}

TEST(FakeHttpClient, AnswersFromItsTableAndCanHoldResponses) {
    FakeHttpClient client;
    client.AnswerWith("https://codes.example/redeem", "wrongcode");

    // An address missing from the table is answered at once, with a failure.
    auto unknown = client.PostForm("https://elsewhere.example/", {});
    ASSERT_TRUE(unknown->IsDone());
    EXPECT_FALSE(unknown->Response().Succeeded);

    // While responses are held a request stays pending even though its answer is known; `Release`
    // then delivers it.
    client.HoldResponses(true);
    auto held = client.PostForm("https://codes.example/redeem", {{"code", "abc"}});
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(client.PendingCount(), 1u);
    client.Release();
    ASSERT_TRUE(held->IsDone());
    EXPECT_EQ(held->Response().Body, "wrongcode");
    // Requests are recorded whether or not the table knew them, so the held one is at index 1.
    ASSERT_EQ(client.Sent().size(), 2u);
    EXPECT_EQ(client.Sent()[1].Fields, (FormFields{{"code", "abc"}}));
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
