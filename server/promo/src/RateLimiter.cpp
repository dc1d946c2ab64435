/*
 * Lets a key through while its bucket holds a whole token, working out the refill from the time
 * passed instead of running a timer. One mutex guards the table and the sweep time.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace promo {

// A burst below 1 is raised to 1, or no bucket could hold the token a request costs.
RateLimiter::RateLimiter(double perMinute, double burst)
    : m_perSecond(perMinute / 60.0), m_burst(std::max(1.0, burst))
{
}

bool RateLimiter::allow(const std::string& key, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    if (now - m_lastSweep > std::chrono::minutes(1)) {
        forgetFullBuckets(now);
        m_lastSweep = now;
    }
    auto [it, inserted] = m_buckets.try_emplace(key, Bucket{m_burst, now});
    Bucket& bucket = it->second;
    if (!inserted) {
        const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
        // Callers may read the clock before waiting for the lock, so `now` can be older than the
        // last update; that must neither remove tokens nor credit a span twice. At 10 per minute,
        // 12 seconds add 2 tokens.
        bucket.tokens = std::min(m_burst, bucket.tokens + std::max(0.0, elapsed) * m_perSecond);
        bucket.updated = std::max(bucket.updated, now);
    }
    if (bucket.tokens < 1.0) {
        return false;
    }
    bucket.tokens -= 1.0;
    return true;
}

std::size_t RateLimiter::trackedKeys() const
{
    std::lock_guard lock(m_mutex);
    return m_buckets.size();
}

void RateLimiter::forgetFullBuckets(Clock::time_point now)
{
    // Dropping a full bucket loses nothing, since an unknown key starts full too.
    std::erase_if(m_buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * m_perSecond >= m_burst;
    });
}

}  // namespace promo
