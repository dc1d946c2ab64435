#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace Quorlan::Tapstride::Config {

/// Amounts as short texts with a magnitude letter (12.5K, 3M) and time spans as clock
/// texts (1:05, 26:05:03), in the current culture.
class TextMechanic {
public:
    /// The letter for each power of one thousand; a blank for amounts below 1000.
    static const std::array<char, 14> prefixs;

    /// `zero` decimals and the magnitude letter; a whole mantissa drops its decimals
    /// (2000 -> "2K", 1500 -> "1.500K" with 3). With 0 decimals: the whole amount with
    /// group separators and no letter. 0 gives "0". Negative `zero` raises.
    static std::string FormatText(float value, std::int32_t zero);
    static char GetSymbolForValue(float value);
    /// The leading `chars` digits of the whole amount and its letter: 1234567, 3 -> "123M".
    static std::string GetFrontNumber(float value, std::int32_t chars);
    static std::string PrintTimeSpan(std::int32_t secs, bool minutes, bool seconds);
    static std::string PrintTimeSpan(std::chrono::duration<double> t, bool minutes, bool seconds);

private:
    static int MagnitudeIndex(float value);
};

} // namespace Quorlan::Tapstride::Config
