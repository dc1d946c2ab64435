#pragma once

#include <cstdint>

namespace Quorlan::Tapstride::Config {

/// The time base of every stored moment ("offline_income", research end times): Unix
/// time from the platform clock, so tests and scripts can move it.
class Timestamp {
public:
    /// Whole seconds since 1970-01-01 00:00:00 UTC, toward zero; held at the int32
    /// limits rather than wrapping (from 2038 on).
    static std::int32_t time();
    /// The same in 64 bits, never held: for arithmetic on moments that must go on past 2038.
    static std::int64_t seconds();
    /// Whole milliseconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t timemili();
};

} // namespace Quorlan::Tapstride::Config
