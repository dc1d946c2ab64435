#pragma once

#include <functional>
#include <string>

namespace Quorlan::Tapstride::Platform {

// What an advertising network tells the game about its adverts. A network calls these on a thread of its
// own, never the game's main thread, so whoever listens only hands the news on. An empty entry is not called.

struct RewardedVideoListener {
    std::function<void()> Loaded;
    /// With the network's reason, e.g. "No fill".
    std::function<void(const std::string&)> FailedToLoad;
    std::function<void()> Closed;
    /// The player watched to the end; with the reward amount the network was set up with.
    std::function<void(double)> Rewarded;
};

struct InterstitialListener {
    std::function<void()> Loaded;
    std::function<void(const std::string&)> FailedToLoad;
    std::function<void()> Closed;
};

struct BannerListener {
    std::function<void()> Loaded;
    std::function<void(const std::string&)> FailedToLoad;
    /// The player tapped the banner and left the app for the advertiser's.
    std::function<void()> LeftApplication;
};

} // namespace Quorlan::Tapstride::Platform
