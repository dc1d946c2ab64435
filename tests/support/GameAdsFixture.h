#pragma once

#include <string>
#include <vector>

#include "ads/RewardAdRequest.h"
#include "ads/network/AdsManagement.h"
#include "platform/ads/FakeAdNetwork.h"
#include "support/GameFixture.h"
#include "support/RecordingOffer.h"

namespace Quorlan::Tapstride::Testing {

/// The game with the ads facade on the fake advertising network, whose notifications the test delivers
/// by hand (from worker threads, if it likes). Register() creates the facade's component; StartUnits()
/// lets its two seconds of start-up pass, which creates the rewarded and interstitial units.
class GameAdsFixture : public GameFixture {
protected:
    /// The network component on a root object "Ads", registered unless another one is.
    Ads::Network::AdsManagement& Register();
    /// Register, then two seconds of frames.
    Ads::Network::AdsManagement& StartUnits();
    /// The rewarded video loads, and a frame hands the news to the game.
    void LoadRewarded();
    void LoadInterstitial();
    /// Frames at 60 a second until `seconds` have passed (a long frame would be cut short by the engine).
    void Seconds(double seconds);

    [[nodiscard]] Platform::FakeAdNetwork& Network() const { return *Fakes().AdNetwork; }
    /// The design events sent so far, in order.
    [[nodiscard]] std::vector<std::string> DesignEvents() const;
    /// The names of the app events sent so far.
    [[nodiscard]] std::vector<std::string> AppEventNames() const;

    Ads::Network::AdsManagement* ads = nullptr;
};

} // namespace Quorlan::Tapstride::Testing
