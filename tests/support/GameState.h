#pragma once

#include <filesystem>
#include <string_view>

namespace Quorlan::Tapstride::Testing {

/// What a new launch of the game would not find of the open session: the collections, the managers, the
/// database connection and the registry's table. The registry itself and the scene's components stay.
void ForgetSavedGame();

/// A fresh, empty folder under the system's temporary folder, named after `prefix`.
[[nodiscard]] std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

} // namespace Quorlan::Tapstride::Testing
