#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/LaunchOptions.h"

namespace Quorlan::Tapstride::App {

/// A command line that cannot be run: an unknown option, a missing or malformed value, an option given twice.
class CommandLineError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Exit codes of the executable.
namespace ExitCode {
inline constexpr int Success = 0;
/// The game could not start, or a script failed (a bad line, a failed expectation).
inline constexpr int Failure = 1;
inline constexpr int Usage = 2;
} // namespace ExitCode

/// Frames a --screenshot run without a script shows before it saves: enough for the first screen to lay
/// itself out and for the first routines to run.
inline constexpr int DefaultScreenshotFrames = 60;

/// Reads the arguments after the program name. Options take their value as the next argument or after
/// '=' (--data-dir=DIR). Throws CommandLineError naming the offending argument.
[[nodiscard]] LaunchOptions ParseCommandLine(std::span<const std::string_view> arguments);

/// The --help text.
[[nodiscard]] std::string UsageText(std::string_view programName);

/// The frames to run before stopping, when the run is bounded by frames (no script): the explicit count,
/// or the screenshot default; empty when the game runs until it is closed.
[[nodiscard]] std::optional<int> FramesBeforeStop(const LaunchOptions& options);

} // namespace Quorlan::Tapstride::App
