#pragma once

#include <map>
#include <string>

namespace Quorlan::Tapstride::Platform {

/// Named texts sent along with an app event, e.g. {"Description": "Roulette spin"}.
using AppEventParameters = std::map<std::string, std::string, std::less<>>;

} // namespace Quorlan::Tapstride::Platform
