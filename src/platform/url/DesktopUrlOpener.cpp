/*
 * Checks a link against the filter, turns a store link into its web address and hands the result
 * to a detached opener process. The filter sees the link as it was given, before the rewrite. A
 * true result means that the opener started, not that the page was shown.
 */
#include "platform/url/DesktopUrlOpener.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "platform/url/DetachedProcess.h"
#include "platform/url/UrlFilter.h"

namespace Quorlan::Tapstride::Platform {

DesktopUrlOpener::DesktopUrlOpener(std::string openerProgram) : opener(std::move(openerProgram)) {}

std::string DesktopUrlOpener::DesktopAddress(std::string_view url) {
    constexpr std::string_view storeDetails = "market://details?";
    // Only this copy of the prefix is lowered for the comparison; what follows it keeps its case,
    // so "id=Ab" stays "id=Ab".
    std::string prefix(url.substr(0, storeDetails.size()));
    for (char& c : prefix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (prefix == storeDetails) {
        return std::string(StoreWebPage) + "details?" + std::string(url.substr(storeDetails.size()));
    }
    return std::string(url);
}

bool DesktopUrlOpener::OpenURL(std::string_view url) {
    if (!UrlFilter::IsAllowed(url)) {
        Engine::Log::Error("refused to open link: " + std::string(url));
        return false;
    }
    std::string address = DesktopAddress(url);
    Engine::Log::Info("opening link: " + address);
    return LaunchDetached({opener, address});
}

} // namespace Quorlan::Tapstride::Platform
