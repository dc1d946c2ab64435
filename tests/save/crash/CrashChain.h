#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "save/crash/CrashTally.h"
#include "save/crash/LaunchReports.h"

namespace Quorlan::Tapstride::Testing {

/// One data directory, launched, killed and opened again and again. Every save is numbered across the
/// launches, and the state each one writes is on file, so the state found after a kill can be named.
/// Findings are counted in the tally and reported as test failures naming what was found.
class CrashChain {
public:
    /// Where every chain's clock starts (2024-01-01); the verifying loads run at this time too.
    static constexpr std::int64_t Start = 1'704'067'200'000;

    /// Makes the folder and records what a first launch finds there, before any save, as save 0.
    CrashChain(const std::filesystem::path& folder, CrashTally& counts, std::mt19937& generator);

    /// Launches the game in a child process, kills it at a random instant (one time in eight during its
    /// start, otherwise while it plays and saves), then opens the directory as the next launch would and
    /// checks the main file and the backup.
    void KillOnce(int launch);

private:
    LaunchReports Play(int launch);
    /// Returns the save the main file holds.
    std::int32_t CheckMainFile(const LaunchReports& reports);
    void CheckBackup(std::int32_t mainSave);
    /// The newest save the directory can hold after this launch.
    [[nodiscard]] std::int32_t Newest(const LaunchReports& reports) const;
    /// The save up to `newest` whose state this is, newest first; -1 when it is none.
    std::int32_t Identify(const std::string& state, std::int32_t newest);

    std::filesystem::path data;
    std::filesystem::path snapshots;
    std::filesystem::path scratch;
    CrashTally& tally;
    std::mt19937& random;
    std::int32_t nextSave = 1;
    std::int32_t onDisk = 0;
    bool anySaveCompleted = false;
    // Snapshots read so far. A number is never given out twice, so what was read stays true.
    std::map<std::int32_t, std::string> states;
};

} // namespace Quorlan::Tapstride::Testing
