#pragma once

#include <filesystem>

namespace Quorlan::Tapstride::Backends {

/// The sprites, fonts and reference pictures the backend tests read.
inline const std::filesystem::path TestData = std::filesystem::path(TAPSTRIDE_TEST_DATA) / "backends";

} // namespace Quorlan::Tapstride::Backends
