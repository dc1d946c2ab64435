#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedAds.h"
#include "platform/http/FakeHttpClient.h"
#include "promo/PromoRedeemer.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Promo {
namespace {

const std::string Address = "https://127.0.0.1:8443";
const std::string Endpoint = Address + "/games/tapstride/redeemcode.php";

class PromoRedeemerTest : public ::testing::Test {
protected:
    PromoRedeemerTest()
        : redeemer(http, {Address, "/etc/promo-ca.pem"},
                   {[this] { return network; }, [] { return std::string("device-4f2a"); },
                    [this]() -> Ads::IAdsManagement& { return ads; }, [] { return 10.0; }, [] { return 1.0; },
                    [this](const PromoPayment& p) { paid.push_back(p); },
                    [this](const PromoPayment& p) { announced.push_back(p.shown); },
                    [this](std::string_view m) { messages.emplace_back(m); }, [this] { ++closed; }}) {}

    /// Types `code`, presses a button, and lets the frames run until the answer is in.
    void Redeem(const std::string& code, bool showAds = false) {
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
    redeemer.OnAdWatched();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].whole, 100);

    Redeem("GOLD50", true);
    redeemer.OnAdClosed();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[1].whole, 50);

    Testing::QuietLog quiet;
    ads.loaded = false;
    Redeem("GOLD50", true);
    ASSERT_EQ(paid.size(), 3u) << "the server took the code: without an advert it pays plainly";
    EXPECT_EQ(paid[2].whole, 50);
    EXPECT_FALSE(redeemer.AwaitingAdvert());
    EXPECT_EQ(closed, 3);
}

} // namespace
} // namespace Quorlan::Tapstride::Promo
