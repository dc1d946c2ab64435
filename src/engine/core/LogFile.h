#pragma once

#include <filesystem>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Engine::Log {

/// Appends every line to this file from now on; an empty path stops writing to a file. Apart from Log.h
/// because only the executable's start sets it, and <filesystem> is heavy for every file that logs.
void SetFile(const std::filesystem::path& path);

} // namespace Quorlan::Tapstride::Engine::Log
