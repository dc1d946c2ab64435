/*
 * Starts the real server binary as separate processes and checks that a redemption limit holds
 * between them, once for each storage backend. The test creates the code through its own store,
 * then both servers open the same database and 200 client threads race for 50 rewards over HTTPS.
 * The servers are locals of the test body, so they are stopped before the fixture drops the
 * database. A last test checks the command line alone.
 */
#include "support/HttpsPost.h"
#include "support/ServerProcess.h"
#include "support/StoreUnderTest.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using promotest::Backend;
using promotest::ServerProcess;
using promotest::StoreUnderTest;

class PromoServerProcesses : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // Asked before the database is made, because the StoreUnderTest constructor throws when
        // PostgreSQL cannot be reached.
        if (auto why = StoreUnderTest::unavailable(GetParam())) {
            GTEST_SKIP() << *why;
        }
        m_db = std::make_unique<StoreUnderTest>(GetParam());
    }

    std::vector<std::string> serveArguments() const
    {
        auto arguments = m_db->storageArguments();
        const std::vector<std::string> serve = {"serve", "--cert", m_certificates.serverCertificate(), "--key",
                                                m_certificates.serverKey(), "--port", "0", "--threads", "16",
                                                "--address-rate", "100000"};
        arguments.insert(arguments.end(), serve.begin(), serve.end());
        return arguments;
    }

    promotest::TestCertificates m_certificates;
    std::unique_ptr<StoreUnderTest> m_db;
};

TEST_P(PromoServerProcesses, TwoHundredConcurrentRedemptionsOfAFiftyUseCodeOnTwoServersPayExactlyFifty)
{
    promo::CodeRecord record;
    record.code = "RUSH50";
    record.type = 3;
    record.amount = 10;
    record.maxRedemptions = 50;
    m_db->store().create(record);

    ServerProcess first(serveArguments());
    ServerProcess second(serveArguments());
    std::atomic<int> rewards{0}, inactive{0}, other{0};
    std::vector<std::thread> clients;
    for (int device = 0; device < 200; ++device) {
        // device is captured by value because the loop changes it while threads run; the counters
        // are shared by reference and therefore atomic.
        clients.emplace_back([&, device] {
            // Odd devices go to the first server and even ones to the second, 100 each.
            const int port = device % 2 ? first.port() : second.port();
            const auto answer = promotest::postForm(port, m_certificates.caFile(),
                                                    promotest::redeemForm("RUSH50", "device" + std::to_string(device)));
            if (answer.body == "3:10") {
                ++rewards;
            } else if (answer.body == "codeinactive") {
                ++inactive;
            } else {
                // Failed connections, rate limiting and any unexpected answer land here, so they
                // cannot pass as inactive.
                ++other;
            }
        });
    }
    for (auto& client : clients) {
        client.join();
    }
    EXPECT_EQ(rewards, 50);
    EXPECT_EQ(inactive, 150);
    EXPECT_EQ(other, 0);
    // Read through the test's own store, a third opener of the database, so the count really was
    // saved.
    EXPECT_EQ(m_db->store().list().at(0).redemptions, 50);
    EXPECT_EQ(first.stop(), 0) << "the server stops cleanly on SIGTERM";
}

INSTANTIATE_TEST_SUITE_P(Backends, PromoServerProcesses, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& testInfo) { return promotest::backendName(testInfo.param); });

TEST(PromoServerCommandLine, RefusesToServeWithoutCertificateAndKey)
{
    promotest::TestFolder folder;
    // With the database and port given, only the certificate and key are left out.
    const std::string command = std::string(PROMO_SERVER_BINARY) + " --db '" + folder.file("c.sqlite") +
                                "' serve --port 0 >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
