// The game is killed (SIGKILL) at random instants while it plays and saves, hundreds of times; after every
// kill the data directory is opened as the next launch would open it, and what it holds must be exactly one
// complete save, at least as new as the last save that completed, in a sound file, with a sound backup.
// TAPSTRIDE_CRASH_KILLS and TAPSTRIDE_CRASH_SEED change how many kills and which instants.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "save/crash/CrashChain.h"
#include "save/crash/CrashTally.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

TEST(CrashSafetyTest, KillingTheGameAtAnyInstantLeavesTheLastCompleteSaveAndASoundBackup) {
    const int kills = Setting("TAPSTRIDE_CRASH_KILLS", 200);
    // A fresh directory now and then, so that first launches and long histories both get their share.
    const int killsPerChain = 10;
    std::mt19937 random(static_cast<std::uint32_t>(Setting("TAPSTRIDE_CRASH_SEED", 20240101)));
    const TemporaryFolder root("tapstride-crash");

    CrashTally tally;
    {
        // A launch after a kill logs what it finds; the tally judges it.
        QuietLog restoresAreLogged;
        for (int chain = 0; tally.kills < kills; ++chain) {
            CrashChain game(root / ("chain-" + std::to_string(chain)), tally, random);
            for (int launch = 0; launch < killsPerChain && tally.kills < kills; ++launch)
                game.KillOnce(launch);
        }
    }
    std::cout << "crash test: " << tally << "\n";
    RecordProperty("kills", tally.kills);
    RecordProperty("kills_inside_a_save", tally.insideSave);

    EXPECT_GE(tally.kills, kills);
    EXPECT_GT(tally.insideSave, 0);
    EXPECT_GT(tally.completedSaves, 0);
    EXPECT_EQ(tally.failedSaves, 0);
    EXPECT_EQ(tally.integrityFailures, 0);
    EXPECT_EQ(tally.mixedStates, 0);
    EXPECT_EQ(tally.progressLost, 0);
    EXPECT_EQ(tally.restores, 0);
    EXPECT_EQ(tally.backupFailures, 0);
    EXPECT_EQ(tally.gameErrors, 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
