/*
 * Checks codes and amounts, and turns amounts into text and back. Nothing here depends on the
 * locale: letters and digits are compared with ASCII ranges, and to_chars and from_chars ignore
 * it.
 */
#include "Protocol.h"

#include <charconv>
#include <cmath>

namespace promo {

bool isWellFormedCode(std::string_view code)
{
    if (code.size() < kMinCodeLength || code.size() > kMaxCodeLength) {
        return false;
    }
    for (char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) {
            return false;
        }
    }
    return true;
}

bool isValidAmount(double amount)
{
    return std::isfinite(amount) && amount >= kMinAmount && amount <= kMaxAmount;
}

std::string formatAmount(double amount)
{
    // An allowed amount needs at most 17 significant digits plus a point and leading zeros, far
    // below 64 characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::optional<double> parseAmount(std::string_view text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must be used up: "2.5x" stops at the x and "1e3" at the e, so both are
    // refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !isValidAmount(value)) {
        return std::nullopt;
    }
    return value;
}

std::string rewardAnswer(int type, double amount)
{
    return std::to_string(type) + ":" + formatAmount(amount);
}

}  // namespace promo
