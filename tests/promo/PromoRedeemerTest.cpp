/*
 * Drives the redeemer on its own, with each hook replaced by a lambda that reads or writes a field
 * of the fixture. A code goes in through UseCode, the scripted answer is taken in by Poll, and an
 * advert's outcome arrives through OnAdWatched or OnAdClosed. The string `record` stands for the
 * kept reward, and each call of the save hook appends a snapshot to `saves`. Tests can therefore
 * check the order of keeping, paying and clearing, not just the final state.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptedAds.h"
#include "platform/http/FakeHttpClient.h"
#include "promo/PromoRedeemer.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Promo {
namespace {

// Has to stay above Endpoint, which is built from it: within one file, globals are initialised
// from top to bottom.
const std::string Address = "https://127.0.0.1:8443";
const std::string Endpoint = Address + "/games/tapstride/redeemcode.php";

/// What one save put on disk: how many payments had been made, and the kept reward.
struct Saved {
    std::size_t payments;
    std::string record;
    bool operator==(const Saved&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it to print a failed comparison,
// so it has to stay in the namespace of Saved.
void PrintTo(const Saved& saved, std::ostream* out) {
    *out << "{" << saved.payments << " paid, \"" << saved.record << "\"}";
}

class PromoRedeemerTest : public ::testing::Test {
protected:
    // The redeemer is built before the vectors and the record declared below it. That works
    // because the hooks only capture `this` here and touch those fields when they are called, so
    // no hook that uses them may run during construction.
    PromoRedeemerTest() : redeemer(http, {Address, "/etc/promo-ca.pem"}, Hooks()) {}

    /// Everything the redeemer asks of the game, written down here; the same for a redeemer of a later run.
    PromoHooks Hooks() {
        // The hooks are given by position and have to follow the member order of PromoHooks:
        // network, device id, adverts, income per second, bonus, pay, announce, message, close,
        // read record, write record, save. The save hook notes the number of payments and the
        // record at that moment, which is what would be on disk if the run ended right after it.
        return {[this] { return network; }, [] { return std::string("device-4f2a"); },
                [this]() -> Ads::IAdsManagement& { return ads; }, [] { return 10.0; }, [] { return 1.0; },
                [this](const PromoPayment& p) {
                    // Pay returns what was really credited, and the announcement is made from it.
                    // Here the payment comes back unchanged.
                    paid.push_back(p);
                    return p;
                },
                [this](const PromoPayment& p) { announced.push_back(p.shown); },
                [this](std::string_view m) { messages.emplace_back(m); }, [this] { ++closed; },
                [this] { return record; }, [this](std::string r) { record = std::move(r); },
                [this] { saves.push_back({paid.size(), record}); }};
    }

    /// Types `code`, presses a button, and lets the frames run until the answer is in.
    void Redeem(const std::string& code, bool showAds = false) {
        // One Poll is enough because the fake client has its answer ready at once, unless a test
        // holds responses back.
        redeemer.UseCode(code, showAds);
        redeemer.Poll();
    }

    Platform::FakeHttpClient http;
    Testing::ScriptedAds ads;
    bool network = true;
    PromoRedeemer redeemer;
    std::vector<PromoPayment> paid;
    std::vector<std::string> announced;
    std::vector<std::string> messages;
    int closed = 0;
    std::string record;
    std::vector<Saved> saves;
};

TEST_F(PromoRedeemerTest, PostsTheCodeAndDeviceIdToTheServerTrustingItsAuthorityAndPays) {
    http.AnswerWith(Endpoint, "3:50");
    Redeem("  GOLD50 ");
    ASSERT_EQ(http.Sent().size(), 1u);
    EXPECT_EQ(http.Sent()[0].Url, Endpoint);
    EXPECT_EQ(http.Sent()[0].Fields, (Platform::FormFields{{"code", "GOLD50"}, {"device_id", "device-4f2a"}}));
    EXPECT_EQ(http.Sent()[0].Options.CaFile, "/etc/promo-ca.pem");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].currency, PromoPayment::Currency::Gold);
    EXPECT_EQ(paid[0].whole, 50);
    EXPECT_EQ(announced, std::vector<std::string>{"50"});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(PromoRedeemerTest, ErrorAnswersAndRefusedInputShowTheirMessageAndPayNothing) {
    // The last two rows script a payable answer on purpose: if the bad input were sent after all,
    // the reward would turn up in `paid`. An amount that is no number reads to the player like a
    // wrong code.
    const struct {
        const char* typed;
        const char* body;
        std::string_view message;
    } cases[] = {
        {"NOPE", "wrongcode", "Code incorrect:)"},
        {"USED", "alreadyused", "Code was already used by You:)"},
        {"OFF", "codeinactive", "Code inactive!"},
        {"ODD", "3:nan", "Code incorrect:)"},
        {"NEWER", "7:1", "Your app version is too old, download newer!"},
        {"ab", "3:50", "Promo code has 2 - 32 letters:)"},
        {"ab!c", "3:50", "Code contains forbidden chars"},
    };
    for (const auto& c : cases) {
        messages.clear();
        http.AnswerWith(Endpoint, c.body);
        Redeem(c.typed);
        EXPECT_EQ(messages, std::vector<std::string>{std::string(c.message)}) << c.typed;
        EXPECT_FALSE(redeemer.Connecting()) << c.typed;
    }
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(closed, 1) << "only the too-old answer closes the windows";
}

TEST_F(PromoRedeemerTest, FailedRequestsAndStrangeBodiesSayNothingAndUnblock) {
    Platform::HttpResponse failed;
    // The error text alone marks this response as failed; everything else keeps its default.
    failed.Error = "SSL certificate problem: self-signed certificate";
    http.Answer(Endpoint, failed);
    Redeem("GOLD50");
    http.AnswerWith(Endpoint, "wrongcode\n");
    Redeem("GOLD50");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(redeemer.Connecting());

    network = false;
    Redeem("GOLD50");
    EXPECT_EQ(messages, std::vector<std::string>{"You need internet connection"});
    EXPECT_EQ(http.Sent().size(), 2u) << "nothing is sent without a network";
}

TEST_F(PromoRedeemerTest, OneRequestAtATimeAndItsAnswerIsPaidWhenItComes) {
    http.AnswerWith(Endpoint, "0:1.5");
    // With responses held, the first Poll finds nothing and the redeemer stays connecting. The
    // second UseCode falls into that time and has to be ignored, or the same code would be sent
    // twice.
    http.HoldResponses(true);
    redeemer.UseCode("CASH15", false);
    redeemer.UseCode("CASH15", false);
    redeemer.Poll();
    EXPECT_TRUE(redeemer.Connecting());
    EXPECT_EQ(http.Sent().size(), 1u);
    // The window may be long gone by now: the answer is still paid and announced.
    http.Release();
    redeemer.Poll();
    EXPECT_FALSE(redeemer.Connecting());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_DOUBLE_EQ(paid[0].cash, 1.5);
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(PromoRedeemerTest, TheAdvertDoublesWhenWatchedAndAClosedOrMissingAdvertStillPaysOnce) {
    http.AnswerWith(Endpoint, "3:50");
    Redeem("GOLD50", true);
    ASSERT_EQ(ads.showing, &redeemer);
    EXPECT_EQ(ads.described, "Promocode boost");
    EXPECT_TRUE(paid.empty()) << "nothing before the advert's outcome";
    redeemer.OnAdWatched();
    // The first call used up the waiting reward, so a repeated outcome has to pay nothing. The
    // three parts of this test share `paid`, which is why the expected size grows from 1 to 3.
    redeemer.OnAdWatched();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].whole, 100);

    Redeem("GOLD50", true);
    redeemer.OnAdClosed();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1].whole, 50);

    Testing::QuietLog quiet;
    // Makes ShowRewardAd throw. The redeemer has to catch that and pay the plain 50, since the
    // code is already used up at the server.
    ads.loaded = false;
    Redeem("GOLD50", true);
    ASSERT_EQ(paid.size(), 3u) << "the server took the code: without an advert it pays plainly";
    EXPECT_EQ(paid[2].whole, 50);
    EXPECT_FALSE(redeemer.AwaitingAdvert());
    EXPECT_EQ(closed, 3);
}

TEST_F(PromoRedeemerTest, AnAcceptedRewardIsOnDiskBeforeItsAdvertAndClearedInTheSaveThatPaysIt) {
    enum class Outcome { Plain, Watched, Closed, NoAdvert };
    const struct {
        Outcome outcome;
        float paid;
    } cases[] = {{Outcome::Plain, 50}, {Outcome::Watched, 100}, {Outcome::Closed, 50}, {Outcome::NoAdvert, 50}};
    Testing::QuietLog quiet;
    for (const auto& c : cases) {
        // Payments pile up over the cases, so each one is measured against the count before it.
        // `showing` has to be reset as well, because the scripted adverts never clear it and an
        // old requester would look like a running advert.
        const std::size_t before = paid.size();
        saves.clear();
        ads.loaded = c.outcome != Outcome::NoAdvert;
        ads.showing = nullptr;
        http.AnswerWith(Endpoint, "3:50");
        Redeem("GOLD50", c.outcome != Outcome::Plain);
        // True only for the two cases whose advert really started; the plain one asks for none,
        // and the missing one throws before `showing` is set.
        if (ads.showing != nullptr) {
            EXPECT_EQ(saves, (std::vector<Saved>{{before, "3:50"}})) << "saved as soon as the server accepted it";
            EXPECT_EQ(paid.size(), before);
            c.outcome == Outcome::Watched ? redeemer.OnAdWatched() : redeemer.OnAdClosed();
        }
        ASSERT_EQ(paid.size(), before + 1) << static_cast<int>(c.outcome);
        EXPECT_EQ(paid.back().whole, c.paid) << static_cast<int>(c.outcome);
        // Paid and cleared reach the disk together: never the payment with the record still there.
        ASSERT_FALSE(saves.empty());
        EXPECT_EQ(saves.back(), (Saved{before + 1, ""})) << static_cast<int>(c.outcome);
        // A plain reward is paid at once and needs one save. The others need two, one to keep the
        // reward and one to pay it. The missing advert counts among them because the reward is
        // kept before the advert is tried.
        EXPECT_EQ(saves.size(), c.outcome == Outcome::Plain ? 1u : 2u) << static_cast<int>(c.outcome);
    }
}

TEST_F(PromoRedeemerTest, ARewardTheLastRunKeptIsPaidPlainlyOnceAtTheNextStart) {
    http.AnswerWith(Endpoint, "0:1.5");
    Redeem("CASH15", true);
    ASSERT_EQ(record, "0:1.5");
    // The run ends while the advert plays; the next one finds the record.
    PromoRedeemer next(http, {Address, ""}, Hooks());
    // Drops the snapshot the first redeemer made when it kept the reward. Both redeemers share the
    // fixture's record and payments, as two runs share one disk.
    saves.clear();
    next.PayUnpaidFromLastRun();
    // The first call cleared the record, so this one finds nothing to pay.
    next.PayUnpaidFromLastRun();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_DOUBLE_EQ(paid[0].cash, 1.5) << "plainly: the advert was never seen to its end";
    EXPECT_EQ(announced, std::vector<std::string>{paid[0].shown});
    EXPECT_EQ(saves, (std::vector<Saved>{{1, ""}}));
    EXPECT_EQ(closed, 0) << "the windows of the new start stay as they are";
}

TEST_F(PromoRedeemerTest, AKeptRecordThatCannotBeReadPaysNothingAndIsLoggedOnceAndDropped) {
    // The list mixes text that is no reward, such as "3,50", with "7:1", which reads well but has
    // a type that cannot be paid. All are dropped on the first call, so the second finds an empty
    // record and the error count stays at 1. A new capture for each entry starts that count
    // afresh.
    for (const char* damaged : {"garbage", "3:", "3:nan", "3:-5", "3:50:1", "7:1", "alreadyused", "3,50"}) {
        Testing::LogCapture log;
        record = damaged;
        redeemer.PayUnpaidFromLastRun();
        redeemer.PayUnpaidFromLastRun();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << damaged;
        EXPECT_TRUE(log.Contains(damaged)) << damaged;
        EXPECT_EQ(record, "") << damaged;
    }
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PromoRedeemerTest, ARewardThisVersionCannotPayIsNotKept) {
    http.AnswerWith(Endpoint, "7:1");
    Redeem("NEWER", true);
    EXPECT_EQ(record, "");
    // No advert was started for this reward, so the outcome reported here has nothing to act on
    // and may neither pay nor repeat the message.
    redeemer.OnAdWatched();
    EXPECT_EQ(messages, std::vector<std::string>{"Your app version is too old, download newer!"});
    EXPECT_TRUE(paid.empty());
}

} // namespace
} // namespace Quorlan::Tapstride::Promo
