#pragma once

#include <string>

namespace Quorlan::Tapstride::Platform {

/// What the installed app knows about itself.
class IAppInfo {
public:
    virtual ~IAppInfo() = default;

    /// The version text of this build, e.g. "0.1.0".
    [[nodiscard]] virtual std::string Version() const = 0;

    /// The store package identifier, e.g. "com.quorlan.tapstride"; store links are built from it.
    [[nodiscard]] virtual std::string PackageIdentifier() const = 0;
};

} // namespace Quorlan::Tapstride::Platform
