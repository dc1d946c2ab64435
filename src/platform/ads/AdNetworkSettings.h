#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// How the simulated advertising network behaves, from "ads.json" in the data directory:
///
///     {"fill_rate": 0.8, "latency_seconds": 2, "rewarded_seconds": 15, "interstitial_seconds": 5,
///      "seed": 7}
///
/// Every field is optional. A file that is missing leaves the defaults; one that does not parse, or holds a
/// value out of range, is reported in one log line naming it and leaves the defaults too.
struct AdNetworkSettings {
    static constexpr std::string_view FileName = "ads.json";

    /// Share of loads that succeed, 0 to 1.
    double fillRate = 1.0;
    /// Seconds from a load to its answer.
    double latencySeconds = 1.0;
    /// Length of a rewarded advert, and of an interstitial's countdown before it can be closed.
    double rewardedSeconds = 15.0;
    double interstitialSeconds = 5.0;
    /// The draw of which loads fail repeats with the same seed.
    std::uint32_t seed = 1;

    [[nodiscard]] static AdNetworkSettings Read(const std::filesystem::path& directory);
};

} // namespace Quorlan::Tapstride::Platform
