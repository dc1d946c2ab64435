#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quorlan::Tapstride::Platform {

/// Fields of a form-encoded request body, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

} // namespace Quorlan::Tapstride::Platform
