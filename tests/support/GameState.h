#pragma once

#include <filesystem>
#include <string_view>

namespace Quorlan::Tapstride::Testing {

/// Drops everything process-wide that a test may have built (collections, managers, the database
/// connection, the registry's table), so that the next test starts from nothing.
void ForgetGameState();

/// A fresh, empty folder under the system's temporary folder, named after `prefix`.
[[nodiscard]] std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

} // namespace Quorlan::Tapstride::Testing
