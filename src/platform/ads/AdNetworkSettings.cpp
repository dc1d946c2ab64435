/*
 * Reads the simulated network's settings from a JSON file on an all-or-nothing basis: either every
 * field present is usable, or the defaults are returned whole. Read parses the file and passes
 * each known key through a range check.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Platform {

namespace {

/// The number under `key` within [low, high] into `out`; false when it is there and unusable.
bool ReadNumber(const nlohmann::json& document, const char* key, double low, double high, double& out) {
    auto found = document.find(key);
    // An absent key counts as success and leaves `out` at its default.
    if (found == document.end()) return true;
    if (!found->is_number()) return false;
    const double value = found->get<double>();
    // Both ends are allowed. The negated form also refuses NaN, for which each comparison is
    // false.
    if (!(value >= low && value <= high)) return false;
    out = value;
    return true;
}

} // namespace

AdNetworkSettings AdNetworkSettings::Read(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory / std::string(FileName);
    AdNetworkSettings defaults;
    std::error_code error;
    // With an error code the check does not throw; a failed check counts as a missing file.
    if (!std::filesystem::exists(path, error)) return defaults;

    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // The final false turns a syntax error into a discarded value, which is not an object, instead
    // of an exception.
    const nlohmann::json document = nlohmann::json::parse(bytes.str(), nullptr, false);

    // Filled separately from `defaults`: with {"fill_rate": 0.5, "seed": -1} the rate is already
    // stored here when the seed is refused.
    AdNetworkSettings read;
    double seed = read.seed;
    // A day is far beyond any advert; a longer wait is a typo, not a setting.
    constexpr double Day = 86400;
    const bool usable = file && document.is_object() && ReadNumber(document, "fill_rate", 0, 1, read.fillRate) &&
                        ReadNumber(document, "latency_seconds", 0, Day, read.latencySeconds) &&
                        ReadNumber(document, "rewarded_seconds", 0, Day, read.rewardedSeconds) &&
                        ReadNumber(document, "interstitial_seconds", 0, Day, read.interstitialSeconds) &&
                        ReadNumber(document, "seed", 0, 4294967295.0, seed);
    if (!usable) {
        Engine::Log::Warning(path.string() +
                             ": not an object of numbers in range; the advertising network keeps its defaults");
        return defaults;
    }
    // The range check makes the cast fit; a fraction is dropped, so 7.9 becomes 7.
    read.seed = static_cast<std::uint32_t>(seed);
    return read;
}

} // namespace Quorlan::Tapstride::Platform
