#pragma once

#include <filesystem>

namespace Quorlan::Tapstride::SQL {

/// The app's persistent data directory, from the platform's data-directory service.
std::filesystem::path PersistentDataDirectory();

} // namespace Quorlan::Tapstride::SQL
