/*
 * Holds a version and package identifier that a test can pick at construction or replace later.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/app/IAppInfo.h"

namespace Quorlan::Tapstride::Platform {

/// App information chosen by the test (an upgrade from an older version, say).
class FakeAppInfo final : public IAppInfo {
public:
    explicit FakeAppInfo(std::string installedVersion = "1.0.0", std::string package = "com.quorlan.tapstride")
        : version(std::move(installedVersion)), packageIdentifier(std::move(package)) {}

    // Returns a copy, so a text read earlier keeps its value after a later change.
    [[nodiscard]] std::string Version() const override { return version; }
    [[nodiscard]] std::string PackageIdentifier() const override { return packageIdentifier; }

    // Shares its name with the getter: a call with a string sets, one without arguments reads.
    void Version(std::string value) { version = std::move(value); }
    void PackageIdentifier(std::string value) { packageIdentifier = std::move(value); }

private:
    std::string version;
    std::string packageIdentifier;
};

} // namespace Quorlan::Tapstride::Platform
