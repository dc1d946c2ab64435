/*
 * Decides from its text alone whether a link may be passed on. IsAllowed rejects by length and by
 * byte first, then matches the scheme; a web address must also pass the host check, while a store
 * link needs only something after its prefix.
 */
#include "platform/url/UrlFilter.h"

#include <algorithm>
#include <array>

namespace Quorlan::Tapstride::Platform {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char actual) {
        // Only the text's letter is lowered, so a prefix must be passed in lower case to match at
        // all.
        char lower = (actual >= 'A' && actual <= 'Z') ? static_cast<char>(actual - 'A' + 'a') : actual;
        return lower == wanted;
    });
}

bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F;
    });
}

/// The part after "scheme://" up to the path, query or fragment must name a host. A user part
/// ("https://shop.example@evil.example") is refused: it only serves to disguise the real host.
bool HasPlainHost(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority.substr(0, authority.rfind(':'));
    // An IPv6 host has colons of its own, so "[::1]" is cut at its bracket and not at the last
    // colon. Without a closing "]", npos + 1 wraps to 0, the host comes out empty and the link is
    // refused.
    if (!authority.empty() && authority.front() == '[') host = authority.substr(0, authority.find(']') + 1);
    return !host.empty() && host.front() != ':';
}

} // namespace

bool UrlFilter::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > MaximumLength || !IsPlainAscii(url)) return false;
    for (std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"}) {
        if (StartsWithIgnoringCase(url, scheme)) return HasPlainHost(url.substr(scheme.size()));
    }
    constexpr std::string_view market = "market://";
    return StartsWithIgnoringCase(url, market) && url.size() > market.size();
}

} // namespace Quorlan::Tapstride::Platform
