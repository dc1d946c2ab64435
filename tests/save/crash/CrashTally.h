#pragma once

#include <ostream>

namespace Quorlan::Tapstride::Testing {

/// What the crash test counts over all its kills.
struct CrashTally {
    int kills = 0;
    /// Kills between a save's start and its end.
    int insideSave = 0;
    /// Kills before the game was up (during the start-up hook or the scene's creation).
    int duringStartUp = 0;
    /// Saves that reached their end, over all launches.
    int completedSaves = 0;
    /// Saves that reported an error (none is expected: nothing makes them fail here).
    int failedSaves = 0;
    /// The main file after a fresh start fails PRAGMA integrity_check.
    int integrityFailures = 0;
    /// The state a fresh start loads matches no save at all: parts of different saves.
    int mixedStates = 0;
    /// The state matches a save older than the last one that completed.
    int progressLost = 0;
    /// The start found the main file missing or damaged and fell back on the backup.
    int restores = 0;
    /// The backup, once a save has completed, is missing, fails the integrity check, or holds no complete
    /// save up to the main file's.
    int backupFailures = 0;
    /// The game broke on its own (reported an error line "E ...").
    int gameErrors = 0;

    friend std::ostream& operator<<(std::ostream& out, const CrashTally& tally) {
        return out << "kills " << tally.kills << ", inside a save " << tally.insideSave << ", during start-up "
                   << tally.duringStartUp << ", saves completed " << tally.completedSaves << ", saves failed "
                   << tally.failedSaves << ", integrity failures " << tally.integrityFailures << ", mixed states "
                   << tally.mixedStates << ", progress lost " << tally.progressLost << ", restores from backup "
                   << tally.restores << ", backup failures " << tally.backupFailures << ", game errors "
                   << tally.gameErrors;
    }
};

} // namespace Quorlan::Tapstride::Testing
