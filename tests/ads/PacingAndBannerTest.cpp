/*
 * Checks how declined offers are paced into interstitials, and how a banner is loaded, measured
 * and given room in the layout. StartUnits brings up the advert management on a fake network; the
 * banner tests inject news through Network() and run frames before looking at its effect. The
 * count of declines, the remote limit and the flags for the daily reward and ad-free play all live
 * in Config::Settings, so several steps drive the code just by writing a setting.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ads/BannerHeight.h"
#include "ads/BannerPosition.h"
#include "ads/Button_IgnoreAd.h"
#include "ads/CorrectHeight.h"
#include "ads/network/AdsManagement.h"
#include "ads/network/BannerAds.h"
#include "config/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/remote/FakeRemoteSettings.h"
#include "platform/screen/DesktopScreen.h"
#include "support/GameAdsFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Lacemend::Helpers::UI::Button_IgnoreAd;

class Pacing : public GameAdsFixture {
protected:
    void Decline(int times) {
        // The point is the middle of the button that SetUp places: 260 + 120 / 2 = 320 and 80 + 40
        // / 2 = 100. Move one and the other has to follow, or the taps miss and nothing is
        // counted.
        for (int i = 0; i < times; ++i)
            Tap({320, 100});
    }
    void SetUp() override {
        Engine::GameObject& button = UIElement("No thanks", {260, 80, 120, 40});
        button.AddComponent<Engine::Image>();
        declineButton = &button.AddComponent<Engine::Button>();
        button.AddComponent<Button_IgnoreAd>();
    }
    static std::int32_t Skipped() { return Config::Settings::Instance().getInt("skiped_ads"); }

    Engine::Button* declineButton = nullptr;
};

TEST_F(Pacing, ThreeDeclinedOffersShowOneInterstitialIfLoadedAndStartCountingAgain) {
    StartUnits();
    // The second pass relies on the first having put the count back to 0, as it expects exactly 2
    // after two declines. Shows are compared with the total at the start of the pass, because the
    // network's counter is never reset between passes.
    for (const bool loaded : {true, false}) {
        const int shownBefore = Network().InterstitialShows();
        if (loaded) LoadInterstitial();
        Decline(2);
        EXPECT_EQ(Skipped(), 2);
        EXPECT_EQ(Network().InterstitialShows(), shownBefore);
        Decline(1);
        EXPECT_EQ(Skipped(), 0) << "reset whether or not one was loaded";
        EXPECT_EQ(Network().InterstitialShows(), shownBefore + (loaded ? 1 : 0)) << "loaded " << loaded;
    }
}

TEST_F(Pacing, ADeclineButtonSwitchedOffWhileItsOfferIsAwayCountsNothing) {
    StartUnits();
    // Taps still land on the button here, so a count of 0 shows that the switched-off button
    // ignores them, and the single decline after switching it on again gives 1, not 3.
    Button_IgnoreAd::OfferStands(declineButton, false);
    Decline(2);
    EXPECT_EQ(Skipped(), 0);
    Button_IgnoreAd::OfferStands(declineButton, true);
    Decline(1);
    EXPECT_EQ(Skipped(), 1);
}

TEST_F(Pacing, ARemoteLimitBelowOneTurnsThePacingOff) {
    StartUnits();
    LoadInterstitial();
    for (const std::int32_t below : {0, -2}) {
        Fakes().RemoteSettings->SetInt("skips_to_ad", below);
        // Setting the fake's value is followed by the update notice, and the assertion below makes
        // sure the limit has reached the settings before any decline is made under it.
        Fakes().RemoteSettings->RaiseUpdated();
        ASSERT_EQ(Config::Settings::Instance().getInt("skips_to_ad"), below);
        Decline(2);
    }
    // Two declines under each of the two limits make 4. An interstitial was loaded at the start,
    // so the zero shows below come from the limit and not from having nothing to show.
    EXPECT_EQ(Skipped(), 4) << "the count only climbs";
    EXPECT_EQ(Network().InterstitialShows(), 0);
}

class Banner : public GameAdsFixture {
protected:
    static void DailyRewardTaken() { Config::Settings::Instance().setValue("dailyreward_taken", true); }
    void Screen(int height, float dpi) { Fakes().Screen->Report(640, height, dpi); }
};

TEST_F(Banner, WaitsForTheDailyRewardThenLoadsAndIsAnnounced) {
    Ads::Network::AdsManagement& network = StartUnits();
    network.RequestBanner();
    EXPECT_EQ(Network().BannersCreated(), 0u) << "no banner before the daily reward is taken";
    // An unrelated setting changes first, to show that not just any change of settings releases
    // the waiting request.
    Config::Settings::Instance().setValue("player_lvl", 2);
    EXPECT_EQ(Network().BannersCreated(), 0u);
    DailyRewardTaken();
    // No frame is run since the setting was written: the banner is created and its load begun
    // within that call.
    ASSERT_EQ(Network().BannersCreated(), 1u);
    EXPECT_EQ(Network().BannerLoads(), 1);

    int announced = 0;
    Engine::Subscription listening = network.OnBannerAdShowed().Subscribe([&] { ++announced; });
    // A banner that is created and loading does not count as shown until the news of its load has
    // been handled in a frame.
    EXPECT_FALSE(network.BannerIsShowed());
    Network().DeliverBannerLoaded();
    Frame();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(network.BannerIsShowed());
    EXPECT_TRUE(Network().BannerShown());

    Network().DeliverBannerLeftApplication();
    Frame();
    EXPECT_EQ(Network().BannersCreated(), 2u) << "leaving through it refreshes it";
    // Two were created but one is alive, so the refresh destroys the old banner instead of
    // stacking a new one over it.
    EXPECT_EQ(Network().BannersAlive(), 1u);
    Network().DeliverBannerFailed();
    // The extra tenth of a second carries the clock past the five-second wait, so the check does
    // not sit on the boundary.
    Seconds(5.1);
    EXPECT_EQ(Network().BannersCreated(), 3u) << "five seconds after a failure";

    Config::Settings::Instance().setValue("ads_free", true);
    EXPECT_FALSE(network.BannerIsShowed());
}

TEST_F(Banner, HeightFollowsTheScreensDensityAndSize) {
    struct Case {
        int height;
        float dpi;
        int scale;
        int pixels;
    };
    // The scale is the density divided by 160 and rounded, with halves going to the even number:
    // 400 / 160 = 2.5 gives 2. The height limits grow with the scale, as in 720 * 3 = 2160, and
    // the pixels are the chosen height times the scale, as in 90 * 3 = 270.
    const Case cases[] = {
        {1920, 420, 3, 150}, // 2.625 rounds to 3; 1920 <= 2160 gives 50
        {1280, 400, 2, 100}, // 2.5 rounds to the even 2; 1280 <= 1440 gives 50
        {800, 320, 2, 64},   // 800 <= 800 gives 32
        {2560, 560, 4, 200}, // 3.5 rounds to the even 4; 2560 <= 2880 gives 50
        {2400, 480, 3, 270}, // 2400 > 2160 gives 90
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ads::BannerHeight::Scale(c.dpi), c.scale) << c.height << " at " << c.dpi;
        EXPECT_EQ(Ads::BannerHeight::Pixels(c.height, c.dpi), c.pixels) << c.height << " at " << c.dpi;
    }
    Screen(1920, 420);
    // Both layout helpers give half of the 150 pixels in the first case above, which has the same
    // height and density.
    EXPECT_EQ(BannerPosition::GetHeight(), 75);
    EXPECT_EQ(CorrectHeight::CalculateBannerHeight(), 75);
}

TEST_F(Banner, ElementsMakeRoomOnlyOnceABannerIsShown) {
    Screen(1920, 420);
    Engine::GameObject& toolbar = UIElement("Toolbar", {0, 0, 640, 100});
    toolbar.AddComponent<BannerPosition>();
    Engine::GameObject& content = UIElement("Content", {0, 0, 640, 800});
    content.AddComponent<CorrectHeight>();

    Ads::Network::AdsManagement& network = StartUnits();
    network.RequestBanner();
    // The request is still waiting for the daily reward, so a whole second of frames must leave
    // both elements where they were.
    Seconds(1);
    EXPECT_EQ(toolbar.rectTransform().anchoredPosition().y, 0);
    EXPECT_EQ(content.rectTransform().anchoredPosition().y, 0) << "no gap for a banner never shown";

    DailyRewardTaken();
    Network().DeliverBannerLoaded();
    Frames(2);
    // The toolbar rises by the banner's 75 and 10 more, while the content moves by the 75 alone.
    EXPECT_EQ(toolbar.rectTransform().anchoredPosition().y, 85);
    EXPECT_EQ(content.rectTransform().anchoredPosition().y, 75);
    EXPECT_EQ(toolbar.GetComponent<BannerPosition>(), nullptr) << "it acts once and goes";

    Config::Settings::Instance().setValue("ads_free", true);
    Frames(2);
    EXPECT_EQ(content.rectTransform().anchoredPosition().y, 0) << "an ad-free player gets the room back";
    EXPECT_EQ(content.GetComponent<CorrectHeight>(), nullptr);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
