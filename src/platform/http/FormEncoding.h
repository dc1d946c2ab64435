#pragma once

#include <string>

#include "platform/http/FormFields.h"

namespace Quorlan::Tapstride::Platform {

/// The fields as an "application/x-www-form-urlencoded" body: name=value pairs joined by '&',
/// letters, digits and "-._~" kept, space as '+', every other byte as %XX.
[[nodiscard]] std::string EncodeForm(const FormFields& fields);

} // namespace Quorlan::Tapstride::Platform
