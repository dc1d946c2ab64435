#include "config/TextMechanic.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "config/Format.h"

namespace Quorlan::Tapstride::Config {

const std::array<char, 14> TextMechanic::prefixs{' ', 'K', 'M', 'B', 'T', 'q', 'Q', 's', 'S', 'o', 'N', 'd', 'u', 'D'};

int TextMechanic::MagnitudeIndex(float value) {
    // Zero, negatives and NaN have no logarithm; they print without a letter.
    if (!(value > 0)) return 0;
    double thousands = std::log10(static_cast<double>(value)) / 3;
    double last = static_cast<double>(prefixs.size() - 1);
    if (!(thousands > 0)) return 0;
    if (thousands >= last) return static_cast<int>(last);
    return static_cast<int>(thousands); // toward zero
}

std::string TextMechanic::FormatText(float value, std::int32_t zero) {
    if (value == 0) return "0";
    // An amount past the float range (a price after a thousand units) reads as more than the largest one.
    if (std::isinf(value) && value > 0) return ">" + FormatText(std::numeric_limits<float>::max(), zero);
    if (zero == 0) return Format::Number(Format::RoundHalfEven(value, 2), 0);

    int e = MagnitudeIndex(value);
    double mantissa = Format::RoundHalfEven(static_cast<double>(value) / std::pow(10.0, 3 * e), 3);
    std::string text = Format::DecimalNumber(mantissa, 3, zero) + prefixs[static_cast<std::size_t>(e)];

    // "0.000" without its first character: the decimals of a whole mantissa, dropped.
    std::string tail = Format::Number(0, zero).substr(1);
    for (auto at = text.find(tail); at != std::string::npos; at = text.find(tail, at))
        text.erase(at, tail.size());
    return text;
}

char TextMechanic::GetSymbolForValue(float value) {
    return prefixs[static_cast<std::size_t>(MagnitudeIndex(value))];
}

std::string TextMechanic::GetFrontNumber(float value, std::int32_t chars) {
    if (chars < 0) throw std::out_of_range("GetFrontNumber needs a number of characters of at least 0");
    std::string digits = Format::WholeDigits(value);
    if (digits.size() > static_cast<std::size_t>(chars)) digits.resize(static_cast<std::size_t>(chars));
    return digits + GetSymbolForValue(value);
}

std::string TextMechanic::PrintTimeSpan(std::int32_t secs, bool minutes, bool seconds) {
    return PrintTimeSpan(std::chrono::duration<double>(secs), minutes, seconds);
}

std::string TextMechanic::PrintTimeSpan(std::chrono::duration<double> t, bool minutes, bool seconds) {
    // Far beyond any timer of the game; keeps the conversions below defined.
    constexpr double Limit = 1e15;
    double total = std::isnan(t.count()) ? 0 : std::fmax(-Limit, std::fmin(Limit, t.count()));
    auto wholeSeconds = static_cast<std::int64_t>(total); // toward zero, as the components are
    std::int64_t secondPart = wholeSeconds % 60;
    std::int64_t minutePart = (wholeSeconds / 60) % 60;
    std::int64_t hours = wholeSeconds / 3600;

    if (total / 60 < 1) return seconds ? Format::Integer(secondPart) : "0h";
    if (total / 3600 < 1) {
        if (minutes && seconds) return Format::Text("{0}:{1:D2}", {minutePart, secondPart});
        return minutes ? Format::Integer(minutePart) : "0h";
    }
    if (minutes && seconds) return Format::Text("{0}:{1:D2}:{2:D2}", {hours, minutePart, secondPart});
    if (minutes) return Format::Text("{0}:{1:D2}", {hours, minutePart});
    return Format::Integer(hours);
}

} // namespace Quorlan::Tapstride::Config
