/*
 * Answers with the version and package identifier fixed by macros when the program was compiled.
 */
#include "platform/app/BuildAppInfo.h"

#include "BuildInfo.h"

namespace Quorlan::Tapstride::Platform {

std::string BuildAppInfo::Version() const {
    return TAPSTRIDE_VERSION;
}

std::string BuildAppInfo::PackageIdentifier() const {
    return TAPSTRIDE_PACKAGE_ID;
}

} // namespace Quorlan::Tapstride::Platform
