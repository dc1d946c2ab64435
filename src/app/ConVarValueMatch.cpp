#include "app/ConVarValueMatch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Quorlan::Tapstride::App {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

bool ConVarValueMatches(std::string_view stored, std::string_view expected) {
    if (stored == expected) return true;
    bool storedIsBool = EqualIgnoringCase(stored, "true") || EqualIgnoringCase(stored, "false");
    if (storedIsBool) return EqualIgnoringCase(stored, expected);
    auto a = Number(stored);
    auto b = Number(expected);
    if (!a || !b) return false;
    // A float keeps about 7 significant digits; the stored text is the shortest that reads back, so
    // a script may write the number in any form that rounds to the same float.
    return std::fabs(*a - *b) <= 1e-6 * std::max(std::fabs(*a), std::fabs(*b));
}

} // namespace Quorlan::Tapstride::App
