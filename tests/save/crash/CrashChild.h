#pragma once

#include <cstdint>
#include <filesystem>

namespace Quorlan::Tapstride::Testing {

/// What one launch of the crash test's game gets from the test.
struct CrashPlan {
    std::filesystem::path dataDirectory;
    /// Where the state of every save is written just before the save starts, one file per generation.
    std::filesystem::path snapshots;
    /// Temporary files of the game's own (its test fixture's folder) go here.
    std::filesystem::path scratch;
    std::int64_t clockUnixMilliseconds = 0;
    /// The number of the first save this launch makes; each save counts one up.
    std::int32_t firstGeneration = 1;
    /// Where the launch reports, one line each: "R" once the game is up; "B <generation>" as a save begins,
    /// "C <generation>" once it is done, "F <generation>" when it failed (then "L <the error line>"); "E <message>"
    /// when the game broke.
    int reportDescriptor = -1;
};

/// In a forked child: launches the game on the plan's data directory and plays it, saving after every round
/// by turns through a forced save, the autosave, focus loss and gain, pause and resume, until it is killed.
/// Never returns.
[[noreturn]] void RunCrashChild(const CrashPlan& plan);

/// The file holding the state saved as `generation`.
[[nodiscard]] std::filesystem::path SnapshotFile(const std::filesystem::path& snapshots, std::int32_t generation);

} // namespace Quorlan::Tapstride::Testing
