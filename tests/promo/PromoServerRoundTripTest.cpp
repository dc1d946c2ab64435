/*
 * Sends codes from the redeemer through the curl client to a real server process and checks what
 * comes back as payments and messages. SetUp fills the database through the server's command line,
 * starts the server on it, and then builds a redeemer that trusts the test authority. Answers take
 * real time here, so Redeem polls until the redeemer stops connecting. The hooks keep no record,
 * which leaves saving out of these tests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ScriptedAds.h"
#include "platform/http/CurlHttpClient.h"
#include "promo/PromoRedeemer.h"
#include "support/QuietLog.h"
#include "support/ServerProcess.h"
#include "support/TestCertificates.h"

namespace Quorlan::Tapstride::Promo {
namespace {

using namespace std::chrono_literals;

/// The game's redemption against the reference server, run by the test on a loopback port with a
/// certificate from a test authority, over the game's own HTTPS client.
class PromoServerRoundTrip : public ::testing::Test {
protected:
    // The device sends eight requests in a row here, more than a player may by default.
    void SetUp() override {
        // Each entry completes a "create --code" command line, so the code comes first and its
        // options follow. The type numbers are those the server later sends back in its answer.
        for (const char* code : {"GOLD50 --type 3 --amount 50", "BOXES3 --type 4 --amount 3",
                                 "CASH15 --type 0 --amount 1.5", "HOURS2 --type 1 --amount 2",
                                 "TAPS10 --type 2 --amount 10", "RETIRED --type 3 --amount 5"})
            Admin(std::string("create --code ") + code);
        // A code that exists but is switched off gets a different answer from one that was never
        // created; the test below needs both.
        Admin("deactivate RETIRED");
        // Port 0 lets the system pick a free port, so test runs side by side do not collide. The
        // real number is known only once the process is up, and that is why the redeemer is built
        // after it.
        server = std::make_unique<promotest::ServerProcess>(std::vector<std::string>{
            "--db", folder.file("codes.sqlite"), "serve", "--cert", certificates.serverCertificate(), "--key",
            certificates.serverKey(), "--port", "0", "--device-rate", "600"});
        redeemer = std::make_unique<PromoRedeemer>(
            http, PromoServer{"https://127.0.0.1:" + std::to_string(server->port()), certificates.caFile()},
            Hooks());
    }

    /// The game's side, reduced to what the round trip shows: payments and messages written down, no saves.
    PromoHooks Hooks() {
        return {[] { return true; }, [] { return std::string("round-trip-device"); },
                [this]() -> Ads::IAdsManagement& { return ads; }, [] { return 10.0; }, [] { return 1.0; },
                [this](const PromoPayment& p) {
                    paid.push_back(p);
                    return p;
                },
                [](const PromoPayment&) {}, [this](std::string_view m) { messages.emplace_back(m); }, [] {},
                [] { return std::string(); }, [](std::string) {}, [] {}};
    }

    // The database path is quoted for the shell, so a folder name with spaces works. A failed
    // ASSERT leaves only this helper, not SetUp, which goes on to its next command.
    void Admin(const std::string& arguments) {
        const std::string command = std::string(PROMO_SERVER_BINARY) + " --db '" + folder.file("codes.sqlite") +
                                    "' " + arguments + " >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    /// Presses a button and runs frames until the answer is in.
    void Redeem(const std::string& code, bool showAds = false) {
        redeemer->UseCode(code, showAds);
        // The limit of 20 seconds turns a silent server into a failed test instead of a hang. The
        // steady clock keeps it right if the system time is changed meanwhile. Input refused
        // within UseCode never connects, so the loop is skipped.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (redeemer->Connecting() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            redeemer->Poll();
        }
        ASSERT_FALSE(redeemer->Connecting());
    }

    // Members are destroyed from the bottom up, and the order matters: the redeemer goes before
    // the client and adverts it uses, and the server before the folder that holds its open
    // database.
    promotest::TestCertificates certificates;
    promotest::TestFolder folder;
    std::unique_ptr<promotest::ServerProcess> server;
    Platform::CurlHttpClient http;
    Testing::ScriptedAds ads;
    std::unique_ptr<PromoRedeemer> redeemer;
    std::vector<PromoPayment> paid;
    std::vector<std::string> messages;
};

TEST_F(PromoServerRoundTrip, RedeemsEachTypePlainAndDoubledThenHearsTheServersRefusals) {
    Redeem("GOLD50");
    Redeem("BOXES3", true);
    ASSERT_EQ(ads.showing, redeemer.get());
    redeemer->OnAdWatched();
    Redeem("CASH15");
    Redeem("HOURS2", true);
    redeemer->OnAdWatched();
    Redeem("TAPS10");
    // Stops before the indexing below if a payment is missing, and prints the first message as a
    // hint to the reason. The amounts follow from an income of 10 a second: two doubled hours are
    // 2 * 2 * 3600 * 10 = 144000, and a tap is worth 1, so ten pay 10.
    ASSERT_EQ(paid.size(), 5u) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(paid[0].whole, 50);
    EXPECT_EQ(paid[0].currency, PromoPayment::Currency::Gold);
    EXPECT_EQ(paid[1].whole, 6);
    EXPECT_EQ(paid[1].currency, PromoPayment::Currency::Boxes);
    EXPECT_DOUBLE_EQ(paid[2].cash, 1.5);
    EXPECT_DOUBLE_EQ(paid[3].cash, 2 * 2 * 3600 * 10.0);
    EXPECT_DOUBLE_EQ(paid[4].cash, 10 * 1.0);
    EXPECT_TRUE(messages.empty());

    // The device id is the same as for the first request, which is how the server knows the code
    // was used.
    Redeem("GOLD50");
    Redeem("NOSUCHCODE");
    Redeem("RETIRED");
    EXPECT_EQ(messages, (std::vector<std::string>{"Code was already used by You:)", "Code incorrect:)", "Code inactive!"}));
    EXPECT_EQ(paid.size(), 5u);
}

TEST_F(PromoServerRoundTrip, AServerTheSettingsDoNotVouchForIsNeverAsked) {
    Testing::QuietLog quiet;
    // Points to the same server but trusts a certificate that did not sign the server's own. The
    // TLS handshake fails before the form is sent, so the code never reaches the server. Redeeming
    // it afterwards with the right authority proves that.
    PromoRedeemer untrusting(
        http, PromoServer{"https://127.0.0.1:" + std::to_string(server->port()), certificates.selfSignedCertificate()},
        Hooks());
    untrusting.UseCode("GOLD50", false);
    // Bounded by count: 5000 waits of 2 ms give it at least 10 seconds.
    for (int i = 0; i < 5000 && untrusting.Connecting(); ++i) {
        std::this_thread::sleep_for(2ms);
        untrusting.Poll();
    }
    EXPECT_FALSE(untrusting.Connecting());
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(messages.empty());
    Redeem("GOLD50");
    EXPECT_EQ(paid.size(), 1u) << "the refused attempt did not use the code";
}

} // namespace
} // namespace Quorlan::Tapstride::Promo
