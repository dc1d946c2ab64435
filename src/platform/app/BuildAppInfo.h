#pragma once

#include "platform/app/IAppInfo.h"

namespace Quorlan::Tapstride::Platform {

/// The version and package identifier this program was built with.
class BuildAppInfo final : public IAppInfo {
public:
    [[nodiscard]] std::string Version() const override;
    [[nodiscard]] std::string PackageIdentifier() const override;
};

} // namespace Quorlan::Tapstride::Platform
