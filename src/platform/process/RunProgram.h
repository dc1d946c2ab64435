#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quorlan::Tapstride::Platform {

/// Runs `arguments[0]` (found on PATH unless it holds a '/') with exactly these arguments, without a
/// shell, its input and output on /dev/null, and waits for it. Returns its exit status, or nothing when
/// it could not be started or did not exit normally.
std::optional<int> RunProgram(const std::vector<std::string>& arguments);

/// The full path of a program on PATH (or `name` itself when it holds a '/' and is executable); empty
/// when there is none.
std::string FindOnPath(const std::string& name);

} // namespace Quorlan::Tapstride::Platform
