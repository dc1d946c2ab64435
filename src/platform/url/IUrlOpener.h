#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// Hands a web address or a store link to the device, which opens it outside the game. Only
/// http, https and "market://" links are accepted (see UrlFilter); anything else is refused
/// and logged, so a bad value in content can never start an arbitrary handler.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Returns true when the link was accepted and handed on. Whether the device then manages
    /// to open it is not reported; the game never waits for it.
    virtual bool OpenURL(std::string_view url) = 0;
};

} // namespace Quorlan::Tapstride::Platform
