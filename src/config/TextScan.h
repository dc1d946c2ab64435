#pragma once

#include <algorithm>
#include <string_view>

namespace Quorlan::Tapstride::Config::TextScan {

/// The small character tests the text readers share. ASCII only, on purpose: the texts
/// they read are the game's own, and a byte outside ASCII is never white space or a digit.
inline bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

} // namespace Quorlan::Tapstride::Config::TextScan
