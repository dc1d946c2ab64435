/*
 * Runs a real PromoServer with TLS inside the test process and talks to it over loopback, checking
 * answers, logging, refusals and certificate handling. The fixture stores one code, binds to a
 * free port and serves on a background thread, while requests from the test thread pass through
 * the server to RedeemService and the SQLite store. Log lines come back through a callback guarded
 * by a mutex. Several tests end by redeeming GOLD50, which proves that the refused requests before
 * it did not use it up.
 */
#include "DeviceHash.h"
#include "PromoServer.h"
#include "Protocol.h"
#include "SqliteCodeStore.h"
#include "support/HttpsPost.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <mutex>
#include <thread>

namespace {

using promotest::postForm;
using promotest::redeemForm;

// One server on a free loopback port, in this process, serving an SQLite file.
class PromoHttpsServer : public testing::Test {
protected:
    PromoHttpsServer() : m_store(m_folder.file("codes.sqlite")), m_service(m_store, {})
    {
        promo::CodeRecord record;
        record.code = "GOLD50";
        record.type = 3;
        record.amount = 50;
        m_store.create(record);

        promo::ServerOptions options;
        options.certificateFile = m_certificates.serverCertificate();
        options.keyFile = m_certificates.serverKey();
        // Port 0 lets the system pick a free port, so parallel test runs do not collide; bind()
        // returns the one chosen.
        options.port = 0;
        options.maxRequestBytes = 1024;
        options.threads = 2;
        // Called while requests are being served, away from the test thread, hence the lock around
        // m_log.
        m_server = std::make_unique<promo::PromoServer>(options, m_service, [this](const std::string& line) {
            std::lock_guard lock(m_logMutex);
            m_log.push_back(line);
        });
        // Binding happens before the thread starts, so m_port is set by the time a test body sends
        // its first request.
        m_port = m_server->bind();
        m_thread = std::thread([this] { m_server->serve(); });
    }
    ~PromoHttpsServer() override
    {
        // stop() makes serve() return and the join waits for that. Destroying a thread that is
        // still joinable would terminate the whole test program, and the log callback needs this
        // fixture's members while serving goes on.
        m_server->stop();
        m_thread.join();
    }
    std::vector<std::string> log()
    {
        // Returns a copy made under the lock, so the caller can walk it while the server may still
        // be appending.
        std::lock_guard lock(m_logMutex);
        return m_log;
    }

    promotest::TestCertificates m_certificates;
    promotest::TestFolder m_folder;
    promo::SqliteCodeStore m_store;
    promo::RedeemService m_service;
    std::unique_ptr<promo::PromoServer> m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

TEST_F(PromoHttpsServer, RedeemsOverHttpsAndLogsOneLineWithTheDeviceHashed)
{
    const auto first = postForm(m_port, m_certificates.caFile(), redeemForm("GOLD50", "device-one"));
    ASSERT_TRUE(first.connected);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, "3:50");
    EXPECT_EQ(postForm(m_port, m_certificates.caFile(), redeemForm("GOLD50", "device-one")).body, "alreadyused");
    EXPECT_EQ(postForm(m_port, m_certificates.caFile(), redeemForm("NOPE", "device-one")).body, "wrongcode");

    const auto lines = log();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("device-one"), std::string::npos) << line;
        // The log carries the first 16 of the hash's 64 hex digits, enough to match lines from one
        // device without showing its id.
        EXPECT_NE(line.find("device=" + promo::hashDeviceId("device-one").substr(0, 16)), std::string::npos) << line;
    }
    EXPECT_NE(lines[0].find("answer=reward:3:50"), std::string::npos) << lines[0];
}

TEST_F(PromoHttpsServer, RefusesWhatIsNotARedemptionForm)
{
    const std::string ca = m_certificates.caFile();
    // The device field is missing here; the next request has both fields but the wrong content
    // type.
    EXPECT_EQ(postForm(m_port, ca, "code=GOLD50", "application/x-www-form-urlencoded").status, 400);
    EXPECT_EQ(postForm(m_port, ca, redeemForm("GOLD50", "dev"), "application/json").status, 400);
    EXPECT_EQ(postForm(m_port, ca, "%%%&&&===", "application/x-www-form-urlencoded").status, 400);
    // 5000 characters of code against the fixture's maxRequestBytes of 1024.
    EXPECT_EQ(postForm(m_port, ca, redeemForm(std::string(5000, 'A'), "dev")).status, 413)
        << "bodies over the size limit are not read";
    // Three euro signs make nine bytes of UTF-8, a length a code may have, so it is the non-ASCII
    // bytes that make this a wrong code rather than a bad form.
    EXPECT_EQ(postForm(m_port, ca, redeemForm("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "dev")).body, "wrongcode");

    httplib::SSLClient client("127.0.0.1", m_port);
    client.set_ca_cert_path(ca.c_str());
    auto get = client.Get("/games/tapstride/redeemcode.php?code=GOLD50&device_id=dev");
    ASSERT_TRUE(get);
    EXPECT_NE(get->status, 200) << "only POST redeems";
    EXPECT_EQ(postForm(m_port, ca, redeemForm("GOLD50", "dev")).body, "3:50") << "nothing above used the code";
}

TEST_F(PromoHttpsServer, AClientThatDoesNotTrustTheCertificateGetsNoAnswer)
{
    // The client trusts only an unrelated self-signed certificate, so it breaks off the handshake
    // and never sends the form.
    EXPECT_FALSE(postForm(m_port, m_certificates.selfSignedCertificate(), redeemForm("GOLD50", "dev")).connected);
    httplib::Client plain("127.0.0.1", m_port);
    // Short timeouts bound the wait if the TLS port answers plain HTTP with silence.
    plain.set_connection_timeout(2, 0);
    plain.set_read_timeout(2, 0);
    auto result = plain.Post(promo::kRedeemPath, redeemForm("GOLD50", "dev"), "application/x-www-form-urlencoded");
    // Either outcome will do: no response at all, or one that is not a success.
    EXPECT_TRUE(!result || result->status != 200) << "plain HTTP is not served";
    EXPECT_EQ(postForm(m_port, m_certificates.caFile(), redeemForm("GOLD50", "dev")).body, "3:50");
}

TEST(PromoHttpsServerSetup, RefusesToStartWithAMissingOrMismatchedKey)
{
    promotest::TestCertificates certificates;
    promotest::TestFolder folder;
    promo::SqliteCodeStore store(folder.file("codes.sqlite"));
    promo::RedeemService service(store, {});
    promo::ServerOptions options;
    options.certificateFile = certificates.serverCertificate();
    // A readable key that belongs to another certificate. The constructor itself has to throw,
    // before any port is bound.
    options.keyFile = certificates.selfSignedKey();
    EXPECT_THROW(promo::PromoServer(options, service), std::runtime_error);
    options.keyFile = folder.file("missing.key");
    EXPECT_THROW(promo::PromoServer(options, service), std::runtime_error);
}

}  // namespace
