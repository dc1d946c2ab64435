#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace promo {

// A token bucket per key (a device hash, an address): `burst` requests at once, refilled at
// `perMinute`. Keys whose bucket is full again are forgotten, so the table stays as small as the set
// of recent callers.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst);

    bool allow(const std::string& key, Clock::time_point now = Clock::now());
    std::size_t trackedKeys() const;

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    void forgetFullBuckets(Clock::time_point now);

    double m_perSecond;
    double m_burst;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    Clock::time_point m_lastSweep{};
};

}  // namespace promo
