#pragma once

#include <string>
#include <vector>

namespace Quorlan::Tapstride::Platform {

/// Starts `arguments[0]` (found on PATH unless it holds a '/') with exactly these arguments,
/// without a shell, and lets it run on its own: the game neither waits for it nor leaves a
/// zombie behind. Returns false, with the reason in the error log, when the program could not
/// be started.
bool LaunchDetached(const std::vector<std::string>& arguments);

} // namespace Quorlan::Tapstride::Platform
