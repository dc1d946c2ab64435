/*
 * Exercises subscribing, notifying and unsubscribing on Event, by token, by object and method, and
 * through a scoped Subscription. Listeners run in the order they were added, and changes made
 * during a notification wait for the next one. Log capture is used for the variant that catches
 * exceptions.
 */
#include "engine/core/Event.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quorlan::Tapstride::Engine {

using Tapstride::Testing::LogCapture;
namespace {

struct Recorder {
    // Points at the test's own vector, so member and lambda calls land in one list and their
    // relative order can be compared.
    std::vector<std::string>* calls;
    void OnValue(int value) { calls->push_back("member " + std::to_string(value)); }
};

TEST(Event, CallsListenersInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, ChangesDuringNotificationApplyFromTheNextOne) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads it when
    // invoked. By then it holds the token assigned further down.
    ListenerToken second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The first listener runs again and adds another listener, which also has to wait, so "added"
    // appears once. Removing the same token a second time does nothing.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, MemberRemovalTakesTheMostRecentEqualSubscription) {
    Event<int> event;
    std::vector<std::string> calls;
    Recorder recorder{&calls};
    event.Add(&recorder, &Recorder::OnValue);
    event.Add([&](int) { calls.push_back("lambda"); });
    event.Add(&recorder, &Recorder::OnValue);
    // The order tells which one went: removing the earlier subscription would have left the lambda
    // first.
    event.Remove(&recorder, &Recorder::OnValue);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"member 1", "lambda"}));

    Recorder other{&calls};
    // Equality covers the object as well as the method, so another recorder with the same method
    // does not match.
    event.Remove(&other, &Recorder::OnValue); // absent: nothing changes
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, CatchingInvokeLogsAndSkipsLaterListeners) {
    Event<> event;
    int laterCalls = 0;
    event.Add([] { throw std::runtime_error("listener broke"); });
    event.Add([&] { ++laterCalls; });
    LogCapture log;
    // The exception ends the notification at the listener that threw, so the counter stays at 0
    // and a single error is logged.
    EXPECT_NO_THROW(event.InvokeCatching());
    EXPECT_EQ(laterCalls, 0);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Lines()[0].message, "listener broke");
}

TEST(Event, SubscriptionUnsubscribesAndOutlivesItsEvent) {
    int calls = 0;
    Subscription kept;
    {
        Event<> event;
        {
            // Leaving the inner block destroys this and unsubscribes, so the next Invoke adds
            // nothing and the total stays at 1.
            Subscription scoped = event.Subscribe([&] { ++calls; });
            event.Invoke();
        }
        event.Invoke();
        kept = event.Subscribe([&] { ++calls; });
    }
    kept.Reset(); // event already gone: harmless
    EXPECT_EQ(calls, 1);
}

TEST(Event, CopiesStartWithoutListeners) {
    Event<> original;
    original.Add([] {});
    // Copying takes no subscriptions along, and the original keeps its own.
    Event<> copy(original);
    EXPECT_FALSE(copy.HasListeners());
    EXPECT_TRUE(original.HasListeners());
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
