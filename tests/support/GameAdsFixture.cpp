/*
 * Steps the ads facade through simulated frames and filters what the fake analytics services
 * recorded. A delivered load is followed by a frame, in which the game takes it up.
 */
#include "support/GameAdsFixture.h"

#include <cmath>

#include "platform/analytics/FakeAnalytics.h"
#include "platform/analytics/FakeAppEvents.h"

namespace Quorlan::Tapstride::Testing {

Ads::Network::AdsManagement& GameAdsFixture::Register() {
    ads = &Create("Ads").AddComponent<Ads::Network::AdsManagement>();
    return *ads;
}

Ads::Network::AdsManagement& GameAdsFixture::StartUnits() {
    Register();
    // The extra 0.05 seconds carry the frames safely past the delay.
    Seconds(Ads::Network::AdsManagement::StartupDelay + 0.05);
    return *ads;
}

void GameAdsFixture::Seconds(double seconds) {
    // Part of a frame counts as a whole one; the tiny subtraction keeps a floating-point excess
    // from adding another.
    Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
}

void GameAdsFixture::LoadRewarded() {
    Network().DeliverRewardedLoaded();
    Frame();
}

void GameAdsFixture::LoadInterstitial() {
    Network().DeliverInterstitialLoaded();
    Frame();
}

std::vector<std::string> GameAdsFixture::DesignEvents() const {
    std::vector<std::string> events;
    // An event without a "kind" reads as empty and is skipped.
    for (const auto& event : Fakes().Analytics->Events())
        if (event.value("kind", "") == "design") events.push_back(event.value("event_id", ""));
    return events;
}

std::vector<std::string> GameAdsFixture::AppEventNames() const {
    std::vector<std::string> names;
    for (const auto& event : Fakes().AppEvents->Events())
        if (event.value("kind", "") == "event") names.push_back(event.value("name", ""));
    return names;
}

} // namespace Quorlan::Tapstride::Testing
