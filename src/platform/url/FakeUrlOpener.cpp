/*
 * Runs the filter on each link and files it as opened or refused, with the return value telling
 * which; no process is started.
 */
#include "platform/url/FakeUrlOpener.h"

#include "engine/core/Log.h"
#include "platform/url/UrlFilter.h"

namespace Quorlan::Tapstride::Platform {

bool FakeUrlOpener::OpenURL(std::string_view url) {
    if (!UrlFilter::IsAllowed(url)) {
        Engine::Log::Error("refused to open link: " + std::string(url));
        refused.emplace_back(url);
        return false;
    }
    opened.emplace_back(url);
    return true;
}

void FakeUrlOpener::Clear() {
    opened.clear();
    refused.clear();
}

} // namespace Quorlan::Tapstride::Platform
