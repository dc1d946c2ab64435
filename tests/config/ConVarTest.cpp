/*
 * Exercises named, typed settings: how values and texts are accepted or refused, how listeners are
 * told, and how the remote kinds follow a settings service. setValue checks or parses, stores,
 * then notifies; tryParse stores silently; a refused value leaves both the store and the listeners
 * untouched. Remote settings take values only from the service, when it raises an update, and
 * throw on a local store. Number formats depend on the current culture, so tests that read or
 * print them fix it with a scope.
 */
#include "config/ConVar.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ErrorText.h"
#include "config/ConVarBool.h"
#include "config/ConVarBoolRemote.h"
#include "config/ConVarFloat.h"
#include "config/ConVarFloatRemote.h"
#include "config/ConVarInteger.h"
#include "config/ConVarIntegerRemote.h"
#include "config/ConVarString.h"
#include "config/Culture.h"
#include "platform/remote/FakeRemoteSettings.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Config {
namespace {

/// What one listener saw.
struct Change {
    std::string name;
    Value oldValue;
    Value newValue;
    bool operator==(const Change&) const = default;
};

// The listener keeps a pointer to this object, so a ChangeLog must stay in place and alive for as
// long as the ConVar can still notify.
struct ChangeLog {
    std::vector<Change> changes;
    void Listen(ConVar& conVar) {
        conVar.OnValueChange.Add([this](ConVar& changed, const Value& oldValue, const Value& newValue) {
            changes.push_back({changed.getName(), oldValue, newValue});
        });
    }
};

TEST(ConVar, ConstructorStoresTheDefaultAndTheFlagsInTheirOwnOrder) {
    // The two flags have opposite values, so swapping them in the constructor would be caught.
    ConVarInteger conVar("player_lvl", 3, /*isPrestige*/ true, /*canBeSaved*/ false);
    EXPECT_EQ(conVar.getName(), "player_lvl");
    EXPECT_EQ(conVar.getInt(), 3);
    EXPECT_TRUE(conVar.GetIsPrestige());
    EXPECT_FALSE(conVar.CanBeSaved());
}

TEST(ConVar, SetValueNotifiesWithOldAndNewValueAlsoWhenEqual) {
    ConVarFloat cash("player_cash", 1.5f, false, true);
    ChangeLog log;
    log.Listen(cash);

    EXPECT_TRUE(cash.setValue(2.5f));
    // The same value again is stored and told as 2.5 to 2.5. Listeners must not take a call as
    // proof of a change.
    EXPECT_TRUE(cash.setValue(2.5f));

    EXPECT_EQ(log.changes, (std::vector<Change>{{"player_cash", 1.5f, 2.5f}, {"player_cash", 2.5f, 2.5f}}));
}

TEST(ConVar, RejectsValuesOfAnotherTypeWithTheKindsMessageAndKeepsTheValue) {
    Culture::Scope culture(Culture::Invariant());
    ConVarBool flag("ads_free", false, false, true);
    ConVarInteger counter("total_click", 7, true, true);
    ConVarFloat cash("player_cash", 4.0f, false, true);
    ConVarString date("rate_app_date", "x", true, true);
    ChangeLog log;
    for (ConVar* conVar : std::vector<ConVar*>{&flag, &counter, &cash, &date})
        log.Listen(*conVar);

    struct Case {
        ConVar* conVar;
        Value rejected;
        const char* message;
    };
    // The type alone decides and nothing is converted: 7.0f is refused although the counter holds
    // 7, and the integer 5 is no float. The empty std::monostate is refused as well, even by the
    // string kind.
    const Case cases[] = {
        {&flag, 1, "ConVar ads_free, accept only boolean values"},
        {&flag, std::monostate{}, "ConVar ads_free, accept only boolean values"},
        {&counter, 7.0f, "ConVar total_click, accept only integer values"},
        {&counter, true, "ConVar total_click, accept only integer values"},
        {&cash, 5, "ConVar player_cash, accept only float values"},
        {&cash, std::monostate{}, "ConVar player_cash, accept only float values"},
        {&date, 3, "ConVar rate_app_date, accept only string values"},
        {&date, std::monostate{}, "ConVar rate_app_date, accept only string values"},
    };
    for (const Case& c : cases) {
        // A copy, so that it still shows the former value should the call change the stored one.
        Value before = c.conVar->getValue();
        EXPECT_EQ(InvalidArgumentText([&] { c.conVar->setValue(c.rejected); }), c.message);
        EXPECT_EQ(c.conVar->getValue(), before) << c.message;
    }
    EXPECT_TRUE(log.changes.empty());
}

TEST(ConVar, TextsAreParsedByTheKindsRule) {
    Culture::Scope culture(Culture::Invariant());
    ConVarBool flag("ads_free", false, false, true);
    // Letter case and surrounding blanks do not matter for a boolean.
    flag.setValue(std::string(" tRUe "));
    EXPECT_TRUE(flag.getBool());

    ConVarInteger counter("total_click", 0, true, true);
    counter.setValue(std::string("-42"));
    EXPECT_EQ(counter.getInt(), -42);

    ConVarFloat cash("player_cash", 0, false, true);
    // The form ToString gives large floats, here read back as 123456800.
    cash.setValue(std::string("1.234568E+08"));
    EXPECT_EQ(cash.getFloat(), 123456800.0f);

    ConVarString text("first_open", "", true, true);
    // An empty text is a valid string value, unlike std::monostate, which the string kind refuses.
    text.setValue(std::string());
    EXPECT_EQ(text.getString(), "");
}

TEST(ConVar, AnUnparsableTextRaisesTheParsersErrorNotTheRejection) {
    Culture::Scope culture(Culture::Invariant());
    ConVarBool flag("ads_free", true, false, true);
    ConVarInteger counter("total_click", 5, true, true);
    ChangeLog log;
    log.Listen(flag);
    log.Listen(counter);

    // The type is right and only the content is bad, so the parser's own message comes through,
    // quoting the text instead of naming the accepted type.
    std::string message = InvalidArgumentText([&] { flag.setValue(std::string("yes")); });
    EXPECT_EQ(message.find("accept only"), std::string::npos) << message;
    EXPECT_NE(message.find("yes"), std::string::npos) << message;
    // The number is well formed but beyond the 32-bit maximum of 2147483647, so it raises a
    // different exception type from unreadable text.
    EXPECT_THROW(counter.setValue(std::string("99999999999")), std::out_of_range);

    EXPECT_TRUE(flag.getBool());
    EXPECT_EQ(counter.getInt(), 5);
    EXPECT_TRUE(log.changes.empty());
}

TEST(ConVar, TryParseStoresWithoutNotifyingAndKeepsTheValueOnBadText) {
    Culture::Scope culture("de-DE");
    ConVarFloat cash("player_cash", 1.0f, false, true);
    ConVarString text("first_open", "old", true, true);
    ChangeLog log;
    log.Listen(cash);
    log.Listen(text);

    // In German format the point groups thousands and the comma marks decimals, so this reads as
    // 1234.5.
    EXPECT_TRUE(cash.tryParse("1.234,5"));
    EXPECT_EQ(cash.getFloat(), 1234.5f);
    // Bad text gives false instead of an exception: first a second decimal comma, then a number
    // beyond the float range of about 3.4E38. The value from the successful call stays.
    EXPECT_FALSE(cash.tryParse("1,2,3"));
    EXPECT_FALSE(cash.tryParse("1e40"));
    EXPECT_EQ(cash.getFloat(), 1234.5f);
    EXPECT_TRUE(text.tryParse("anything at all"));
    EXPECT_EQ(text.getString(), "anything at all");
    // Two successful stores and still no record; code that needs listeners to run has to use
    // setValue.
    EXPECT_TRUE(log.changes.empty());
}

TEST(ConVar, ToStringIsTheNameABlankAndTheValue) {
    Culture::Scope culture("de-DE");
    EXPECT_EQ(ConVarInteger("total_click", 42, true, true).ToString(), "total_click 42");
    EXPECT_EQ(ConVarBool("ads_free", true, false, true).ToString(), "ads_free True");
    EXPECT_EQ(ConVarFloat("player_cash", 2.5f, false, true).ToString(), "player_cash 2,5");
    // Floats are printed with seven significant digits, so the text does not restore the exact
    // value: it reads back as 123456800.
    EXPECT_EQ(ConVarFloat("player_cash", 123456789.0f, false, true).ToString(), "player_cash 1,234568E+08");
}

TEST(ConVar, AFailingListenerIsLoggedAndEndsTheNotificationButTheStoreStands) {
    Testing::LogCapture capture;
    ConVarInteger counter("total_click", 0, true, true);
    std::vector<std::string> calls;
    counter.OnValueChange.Add([&](ConVar&, const Value&, const Value&) { calls.push_back("first"); });
    counter.OnValueChange.Add([&](ConVar&, const Value&, const Value&) {
        calls.push_back("second");
        throw std::runtime_error("listener broke");
    });
    counter.OnValueChange.Add([&](ConVar&, const Value&, const Value&) { calls.push_back("third"); });

    // The exception is caught during the notification, so whoever stores a value never sees a
    // listener's failure.
    EXPECT_NO_THROW(counter.setValue(1));

    // The third listener is not reached, so one that fails cuts off those added after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(counter.getInt(), 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("listener broke"));
}

TEST(ConVar, AListenerThatStoresAgainDoesNotChangeWhatTheOthersAreTold) {
    ConVarInteger counter("skiped_ads", 0, false, false);
    std::vector<Change> seen;
    counter.OnValueChange.Add([&](ConVar& conVar, const Value&, const Value& newValue) {
        // The nested store calls this listener again with 0, which fails the test for 3 and so
        // ends the recursion.
        if (std::get<std::int32_t>(newValue) >= 3) conVar.setValue(0); // the interstitial's reset
    });
    counter.OnValueChange.Add([&](ConVar& conVar, const Value& oldValue, const Value& newValue) {
        seen.push_back({conVar.getName(), oldValue, newValue});
    });

    counter.setValue(3);

    // Listeners run after the value is stored, so the outer store of 3 does not overwrite the
    // reset. The last record says 3 while the ConVar already holds 0: a listener that needs the
    // current value must read it from the ConVar.
    EXPECT_EQ(counter.getInt(), 0);
    // The reset is told first (it ran inside the first listener), then the original store.
    EXPECT_EQ(seen, (std::vector<Change>{{"skiped_ads", 3, 0}, {"skiped_ads", 0, 3}}));
}

TEST(ConVar, RemovingAListenerTakesOutTheMostRecentEqualOne) {
    struct Counter {
        int calls = 0;
        void OnChange(ConVar&, const Value&, const Value&) { ++calls; }
    } target;
    ConVarBool flag("sound_enabled", true, true, true);
    // Added twice on purpose: registrations are not merged, and a Remove takes out one of them.
    // That leaves one call for the next store.
    flag.OnValueChange.Add(&target, &Counter::OnChange);
    flag.OnValueChange.Add(&target, &Counter::OnChange);
    flag.OnValueChange.Remove(&target, &Counter::OnChange);
    flag.setValue(false);
    EXPECT_EQ(target.calls, 1);
    // This takes out the remaining registration, so the store below reaches nobody and the count
    // stays at 1.
    flag.OnValueChange.Remove(&target, &Counter::OnChange);
    flag.OnValueChange.Remove(&target, &Counter::OnChange); // absent: nothing happens
    flag.setValue(true);
    EXPECT_EQ(target.calls, 1);
}

// The service is a fixture member and the ConVars are locals, so they unsubscribe while it still
// exists.
class RemoteConVar : public ::testing::Test {
protected:
    Platform::FakeRemoteSettings remote;
};

TEST_F(RemoteConVar, HoldsItsDefaultUntilTheServiceReportsThenFollowsIt) {
    ConVarFloatRemote multiplier("skin_cost_multiplier", 1.0f, false, false, remote);
    ConVarIntegerRemote skips("skips_to_ad", 3, false, false, remote);
    ConVarBoolRemote flag("remote_flag", false, false, false, remote);
    // Setting a value on the fake only prepares it. The ConVars look at it when RaiseUpdated runs,
    // hence the unchanged 1.0 before that call.
    remote.SetFloat("skin_cost_multiplier", 0.8f);
    remote.SetInt("skips_to_ad", 5);
    remote.SetBool("remote_flag", true);
    EXPECT_EQ(multiplier.getFloat(), 1.0f);

    remote.RaiseUpdated();

    EXPECT_EQ(multiplier.getFloat(), 0.8f);
    EXPECT_EQ(skips.getInt(), 5);
    EXPECT_TRUE(flag.getBool());
}

TEST_F(RemoteConVar, AnUpdateWithoutItsKeyKeepsTheValueAndNotifiesOnceWithEqualValues) {
    ConVarIntegerRemote skips("skips_to_ad", 3, false, false, remote);
    remote.SetInt("skips_to_ad", 4);
    // Raised before the log listens, so the step from 3 to 4 is not recorded.
    remote.RaiseUpdated();
    ChangeLog log;
    log.Listen(skips);

    // With the key gone, the ConVar keeps the last value it received and does not fall back to its
    // default of 3.
    remote.Remove("skips_to_ad");
    remote.RaiseUpdated();

    EXPECT_EQ(skips.getInt(), 4);
    EXPECT_EQ(log.changes, (std::vector<Change>{{"skips_to_ad", 4, 4}}));
}

TEST_F(RemoteConVar, EveryLocalStoreIsRefused) {
    ConVarFloatRemote multiplier("skin_cost_multiplier", 1.0f, false, false, remote);
    ChangeLog log;
    log.Listen(multiplier);
    const char* refusal = "ConVar with remote config can't be changed!";
    EXPECT_EQ(InvalidArgumentText([&] { multiplier.setValue(2.0f); }), refusal);
    EXPECT_EQ(InvalidArgumentText([&] { multiplier.setInternalValue(std::string("2")); }), refusal);
    // For this kind even tryParse throws instead of returning false, so callers cannot rely on it
    // being free of exceptions.
    EXPECT_EQ(InvalidArgumentText([&] { multiplier.tryParse("2"); }), refusal);
    EXPECT_EQ(multiplier.getFloat(), 1.0f);
    EXPECT_TRUE(log.changes.empty());
}

TEST_F(RemoteConVar, OutlivingTheServiceOrDyingBeforeItIsSafe) {
    auto service = std::make_unique<Platform::FakeRemoteSettings>();
    auto early = std::make_unique<ConVarFloatRemote>("skin_cost_multiplier", 1.0f, false, false, *service);
    ConVarFloatRemote late("skin_cost_multiplier", 1.0f, false, false, *service);
    // `early` subscribed to the same service and key as `late`. Its destructor has to unsubscribe,
    // or the update below would call into freed memory.
    early.reset();
    service->SetFloat("skin_cost_multiplier", 2.0f);
    service->RaiseUpdated(); // must not reach the destroyed ConVar
    EXPECT_EQ(late.getFloat(), 2.0f);
    // Left to scope order, `late` would be destroyed before the service. The explicit reset turns
    // that round, so its destructor runs with the service already gone.
    service.reset(); // `late` goes after the service: its unsubscribe must be harmless
}

} // namespace
} // namespace Quorlan::Tapstride::Config
