/*
 * Holds both CodeStore backends to one contract: the order in which outcomes are decided, expiry,
 * limits, duplicate codes and concurrent use. Each test runs once on SQLite and once on
 * PostgreSQL, with an empty database from StoreUnderTest. Time is passed to redeem() as a number,
 * so expiry needs no waiting. The last test opens a second store on the same database, so a limit
 * kept only in one store's memory would fail it.
 */
#include "support/StoreUnderTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using promo::Outcome;
using promotest::Backend;
using promotest::StoreUnderTest;

// Leaves expiry and limit at their defaults; tests that need them set them afterwards.
promo::CodeRecord code(const std::string& name, int type, double amount)
{
    promo::CodeRecord record;
    record.code = name;
    record.type = type;
    record.amount = amount;
    return record;
}

class PromoStore : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so store() is not reached with m_db
        // still null.
        if (auto why = StoreUnderTest::unavailable(GetParam())) {
            GTEST_SKIP() << *why;
        }
        m_db = std::make_unique<StoreUnderTest>(GetParam());
    }
    promo::CodeStore& store() { return m_db->store(); }
    std::unique_ptr<StoreUnderTest> m_db;
};

TEST_P(PromoStore, AnswersInOrderUnknownAlreadyUsedInactiveElseReward)
{
    store().create(code("GOLD50", 3, 50));
    store().create(code("HALF", 0, 1.5));

    EXPECT_EQ(store().redeem("NOPE", "dev1", 100).outcome, Outcome::WrongCode);
    EXPECT_EQ(store().redeem("gold50", "dev1", 100).outcome, Outcome::WrongCode) << "codes match exactly";

    const auto reward = store().redeem("GOLD50", "dev1", 100);
    EXPECT_EQ(reward.outcome, Outcome::Reward);
    EXPECT_EQ(reward.type, 3);
    EXPECT_EQ(reward.amount, 50.0);
    // Use is recorded per code and device: dev1 already has GOLD50 and may still redeem HALF.
    EXPECT_EQ(store().redeem("HALF", "dev1", 100).amount, 1.5);

    EXPECT_EQ(store().redeem("GOLD50", "dev1", 101).outcome, Outcome::AlreadyUsed);
    EXPECT_EQ(store().redeem("GOLD50", "dev2", 101).outcome, Outcome::Reward);

    ASSERT_TRUE(store().deactivate("GOLD50"));
    EXPECT_FALSE(store().deactivate("NOPE"));
    // dev3 never had the code, so it learns that the code is off. dev1 did, and below the earlier
    // use outranks the deactivation.
    EXPECT_EQ(store().redeem("GOLD50", "dev3", 102).outcome, Outcome::CodeInactive);
    EXPECT_EQ(store().redeem("GOLD50", "dev1", 102).outcome, Outcome::AlreadyUsed)
        << "a device that has the code hears so even after it was switched off";
}

TEST_P(PromoStore, ExpiryAndTheRedemptionLimitMakeACodeInactive)
{
    auto expiring = code("SOON", 1, 2);
    expiring.expiresAt = 1000;
    store().create(expiring);
    auto limited = code("FEW", 4, 1);
    limited.maxRedemptions = 2;
    store().create(limited);

    EXPECT_EQ(store().redeem("SOON", "dev1", 999).outcome, Outcome::Reward);
    // expiresAt is the first moment at which the code no longer works: 999 still pays, 1000 does
    // not.
    EXPECT_EQ(store().redeem("SOON", "dev2", 1000).outcome, Outcome::CodeInactive);

    EXPECT_EQ(store().redeem("FEW", "dev1", 0).outcome, Outcome::Reward);
    EXPECT_EQ(store().redeem("FEW", "dev2", 0).outcome, Outcome::Reward);
    EXPECT_EQ(store().redeem("FEW", "dev3", 0).outcome, Outcome::CodeInactive);

    const auto records = store().list();
    ASSERT_EQ(records.size(), 2u);
    // list() sorts by code, so FEW precedes SOON although it was created second.
    EXPECT_EQ(records[0].code, "FEW");
    // The refused third attempt is not counted.
    EXPECT_EQ(records[0].redemptions, 2);
    EXPECT_EQ(records[0].maxRedemptions, 2);
    EXPECT_EQ(records[1].expiresAt, 1000);
    EXPECT_FALSE(records[1].maxRedemptions);
}

TEST_P(PromoStore, MakingACodeTwiceFailsAndKeepsTheFirst)
{
    store().create(code("TWICE", 3, 5));
    EXPECT_THROW(store().create(code("TWICE", 0, 1000)), promo::StoreError);
    // The amount is still 5, so the failed second create changed nothing.
    EXPECT_EQ(store().redeem("TWICE", "dev", 0).amount, 5.0);
}

TEST_P(PromoStore, ConcurrentRedemptionsThroughTwoStoresNeverExceedTheLimit)
{
    auto limited = code("RUSH", 3, 10);
    limited.maxRedemptions = 50;
    store().create(limited);
    auto other = m_db->openAnother();

    std::atomic<int> rewards{0}, inactive{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Four threads share each store, so the limit is tested both inside one store and
            // between two.
            promo::CodeStore& target = t % 2 ? *other : store();
            for (int i = 0; i < 25; ++i) {
                // i stays below 25, so t * 100 + i never repeats: 8 threads make 200 distinct
                // devices, and none can be refused as already used. With 50 rewards, 150 must be
                // turned away.
                const auto outcome = target.redeem("RUSH", "dev" + std::to_string(t * 100 + i), 0).outcome;
                (outcome == Outcome::Reward ? rewards : inactive)++;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(rewards, 50);
    EXPECT_EQ(inactive, 150);
    EXPECT_EQ(store().list().at(0).redemptions, 50);
}

INSTANTIATE_TEST_SUITE_P(Backends, PromoStore, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& testInfo) { return promotest::backendName(testInfo.param); });

}  // namespace
