/*
 * Runs a queue of posted work in rounds: each RunPosted() call takes what was posted before it, in
 * order, and an entry that throws ends the round and leaves the entries behind it for the next
 * one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/network/MainThreadQueue.h"

namespace Quorlan::Tapstride::Testing {
namespace {

TEST(MainThreadQueueTest, RunsWhatWasPostedInOrderAndKeepsWhatAFailureLeftForTheNextRound) {
    Ads::Network::MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] { ran.emplace_back("loaded"); });
    queue.Post([] { throw std::runtime_error("handler broke"); });
    queue.Post([&] {
        ran.emplace_back("closed");
        queue.Post([&] { ran.emplace_back("posted meanwhile"); });
    });
    EXPECT_THROW(queue.RunPosted(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(queue.Empty()) << "nothing after the failure is lost";

    // The entry that threw is already gone, so this round starts with "closed" and does not fail
    // again.
    queue.RunPosted();
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded", "closed"})) << "work posted while running waits a round";
    queue.RunPosted();
    EXPECT_EQ(ran.back(), "posted meanwhile");
    EXPECT_TRUE(queue.Empty());
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
