#pragma once

#include <iosfwd>

#include "app/LaunchOptions.h"

namespace Quorlan::Tapstride::App {

/// Runs the game as the command line asked: help or version, or a run in a window or headless, played by
/// hand, for a number of frames, or by a script, with a screenshot at the end. Returns the exit code
/// (ExitCode in CommandLine.h). Script errors and start-up failures are written to `errors`; dumps and
/// the help and version texts to `output`.
int RunApplication(const LaunchOptions& options, std::ostream& output, std::ostream& errors);

} // namespace Quorlan::Tapstride::App
