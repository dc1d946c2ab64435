/*
 * Plays one data directory through a chain of launches, each killed at a random instant, and
 * judges what the disk holds afterwards. KillOnce forks a child that plays and saves while it
 * reports through a pipe, kills it, then loads the directory as a next launch would and compares
 * the state with numbered snapshots written beside the saves. The save found becomes the starting
 * point for the next kill, so the launches of a chain must run in order. Findings are added to the
 * shared tally and also reported as test failures.
 */
#include "save/crash/CrashChain.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "persistence/DatabaseRestore.h"
#include "persistence/sqlite/Database.h"
#include "save/crash/CrashChild.h"
#include "save/crash/CrashWorld.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Testing {

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t HourMilliseconds = 3'600'000;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The lines of `state` that differ from `expected`, to see where a state went wrong.
std::string Differences(const std::string& expected, const std::string& state) {
    std::istringstream want(expected);
    std::istringstream have(state);
    std::string result;
    // Compares line by line and stops at the end of the shorter text.
    for (std::string wanted, had; std::getline(want, wanted) && std::getline(have, had);)
        if (wanted != had) result += "\n  expected " + wanted + "\n  found    " + had;
    return result;
}

// Opens the file read-only, so the check itself changes nothing in it.
bool SoundFile(const fs::path& file) {
    SQL::Database database(file, SQL::Database::OpenMode::ReadOnly);
    return database.QueryText("PRAGMA integrity_check") == "ok";
}

void SleepMicroseconds(std::mt19937& random, int most) {
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, most)(random)));
}

} // namespace

CrashChain::CrashChain(const fs::path& folder, CrashTally& counts, std::mt19937& generator)
    : data(folder / "data"), snapshots(folder / "snapshots"), scratch(folder / "scratch"), tally(counts),
      random(generator) {
    fs::create_directories(data);
    fs::create_directories(snapshots);
    fs::create_directories(scratch);
    // Snapshot 0 is the state of a new game, so that a kill before the first completed save still
    // finds a state to match.
    CrashWorld world(data, Start);
    world.Load();
    std::ofstream(SnapshotFile(snapshots, 0), std::ios::binary) << world.Describe();
}

void CrashChain::KillOnce(int launch) {
    const LaunchReports reports = Play(launch);
    ++tally.kills;
    tally.completedSaves += reports.completedCount;
    tally.failedSaves += reports.failedCount;
    for (const std::string& failure : reports.failures)
        ADD_FAILURE() << "a save failed: " << failure;
    if (!reports.error.empty()) {
        ++tally.gameErrors;
        ADD_FAILURE() << "the game broke: " << reports.error;
    }
    if (!reports.ready) ++tally.duringStartUp;
    if (reports.InsideSave()) ++tally.insideSave;

    // Both checks compare with what earlier launches left, so onDisk and anySaveCompleted are
    // updated only after them.
    const std::int32_t found = CheckMainFile(reports);
    CheckBackup(found);
    // A number must not be used twice: the text of a snapshot is kept in `states` once read, and a
    // later snapshot under the same number would be compared with the old text.
    if (reports.begun) nextSave = std::max(nextSave, *reports.begun + 1);
    // A kill between writing a snapshot and reporting its save leaves a number no report names.
    while (fs::exists(SnapshotFile(snapshots, nextSave)))
        ++nextSave;
    onDisk = found;
    if (reports.completedCount > 0) anySaveCompleted = true;
}

LaunchReports CrashChain::Play(int launch) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    // Each launch of a chain starts one hour later on the game's clock than the one before: launch
    // 3 starts at Start plus three hours.
    const CrashPlan plan{data, snapshots, scratch, Start + launch * HourMilliseconds, nextSave, ends[1]};
    // Output still in the buffer at the fork would be copied into the child and could be printed
    // twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(ends[0]);
        RunCrashChild(plan);
    }
    // A pipe ends only when all its write ends are closed, so the parent gives up its own;
    // otherwise the pipe would stay open after the child's death.
    close(ends[1]);
    ReportPipe pipe(ends[0]);
    LaunchReports reports;
    // About one launch in eight is killed within 20 ms of the fork, to reach the start-up; the
    // others are killed within 60 ms of reporting ready, while they play and save.
    if (std::uniform_int_distribution<int>(0, 7)(random) == 0) {
        SleepMicroseconds(random, 20'000);
    } else {
        pipe.AwaitReady(reports, std::chrono::seconds(30));
        SleepMicroseconds(random, 60'000);
    }
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can write no more, so the drain below collects its last reports.
    // What it wrote before the kill stays readable in the pipe.
    waitpid(child, &status, 0);
    pipe.Drain(reports);
    return reports;
}

std::int32_t CrashChain::CheckMainFile(const LaunchReports& reports) {
    // If this launch completed no save, the one found after the previous kill must still be there.
    const std::int32_t lastCompleted = reports.completed ? *reports.completed : onDisk;
    std::int32_t found = -1;
    std::string loaded;
    {
        // The world is closed at the end of this block, before the integrity check opens the file.
        // The log is captured because a restore from the backup shows only there: the state could
        // still match a save.
        LogCapture log;
        CrashWorld world(data, Start);
        world.Load();
        if (log.Contains("is damaged") || log.Contains("is missing")) ++tally.restores;
        loaded = world.Describe();
        found = Identify(loaded, Newest(reports));
    }
    if (!SoundFile(data / "data.sqlite")) {
        ++tally.integrityFailures;
        ADD_FAILURE() << "the integrity check failed (last completed " << lastCompleted << ")";
    }
    // A save reported complete must be there; one in progress may be there or not yet.
    const bool expected = found == lastCompleted || (reports.InsideSave() && found == *reports.begun);
    if (found < 0) {
        ++tally.mixedStates;
        Identify({}, Newest(reports)); // reads every snapshot there is
        ADD_FAILURE() << "the loaded state is no complete save; beside the last completed (" << lastCompleted
                      << "):" << Differences(states[lastCompleted], loaded);
    } else if (!expected) {
        ++tally.progressLost;
        ADD_FAILURE() << "found save " << found << ", expected " << lastCompleted
                      << (reports.InsideSave() ? " or " + std::to_string(*reports.begun) : std::string());
    }
    // After an unrecognised state the chain goes on from the last completed save, so that onDisk
    // remains a valid number.
    return found < 0 ? lastCompleted : found;
}

void CrashChain::CheckBackup(std::int32_t mainSave) {
    const fs::path backup = SQL::DatabaseRestore::BackupPath(data / "data.sqlite");
    if (!fs::exists(backup)) {
        // KillOnce sets this after the check, so it speaks of earlier launches: the launch that
        // completes the first save may be killed before any backup is on the disk.
        if (anySaveCompleted) {
            ++tally.backupFailures;
            ADD_FAILURE() << "the backup is missing";
        }
        return;
    }
    // Opened where the game cannot touch the original.
    const fs::path copy = scratch / "backup";
    // Removes the copy of the previous check, whose files would otherwise mix with this one.
    fs::remove_all(copy);
    fs::create_directories(copy);
    fs::copy_file(backup, copy / "data.sqlite");
    std::int32_t found = -1;
    {
        CrashWorld world(copy, Start);
        world.Load();
        // The search starts at the main file's save, so a backup newer than the main file counts
        // as a failure.
        found = Identify(world.Describe(), mainSave);
    }
    if (!SoundFile(copy / "data.sqlite") || found < 0) {
        ++tally.backupFailures;
        ADD_FAILURE() << "the backup holds no complete save up to the main file's " << mainSave;
    }
}

std::int32_t CrashChain::Newest(const LaunchReports& reports) const {
    // The upper end of the search: with save 12 on the disk and save 15 begun, Identify looks from
    // 15 down to 0.
    return std::max(onDisk, reports.begun ? *reports.begun : 0);
}

std::int32_t CrashChain::Identify(const std::string& state, std::int32_t newest) {
    // Goes from the newest down, so that if two saves hold the same state the later one is named
    // and progress is not taken for lost.
    for (std::int32_t save = newest; save >= 0; --save) {
        auto known = states.find(save);
        if (known == states.end()) {
            const fs::path file = SnapshotFile(snapshots, save);
            // Not each number has a snapshot, since a kill can come before it is written; such
            // numbers are passed over and looked for again next time.
            if (!fs::exists(file)) continue;
            known = states.emplace(save, ReadFile(file)).first;
        }
        if (known->second == state) return save;
    }
    return -1;
}

} // namespace Quorlan::Tapstride::Testing
