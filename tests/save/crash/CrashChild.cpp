#include "save/crash/CrashChild.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include "save/crash/CrashWorld.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Testing {

namespace {

class Reporter {
public:
    explicit Reporter(int writeEnd) : descriptor(writeEnd) {}

    /// One write per line: the test reads whatever reached the pipe before the kill.
    void Line(const std::string& text) const {
        const std::string line = text + "\n";
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t step = write(descriptor, line.data() + written, line.size() - written);
            if (step <= 0) _exit(4); // the test is gone
            written += static_cast<std::size_t>(step);
        }
    }
    void Mark(char kind, std::int32_t generation) const {
        Line(std::string(1, kind) + " " + std::to_string(generation));
    }

private:
    int descriptor;
};

/// Written whole and then renamed, so the test never reads half a snapshot.
void WriteSnapshot(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path partial = file;
    partial += ".partial";
    std::ofstream(partial, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::rename(partial, file);
}

enum class Trigger { Forced, Autosave, FocusLost, FocusGained, Paused, Resumed };
constexpr std::array<Trigger, 6> Triggers{Trigger::Forced,      Trigger::Autosave, Trigger::FocusLost,
                                          Trigger::FocusGained, Trigger::Paused,   Trigger::Resumed};

/// Plays the rounds; every round ends in one save.
class RoundPlayer {
public:
    RoundPlayer(const CrashPlan& rounds, const Reporter& reporter)
        : plan(rounds), report(reporter), world(rounds.dataDirectory, rounds.clockUnixMilliseconds) {}

    [[noreturn]] void Run() {
        world.Launch();
        log.Clear();
        report.Line("R");
        for (std::int32_t generation = plan.firstGeneration;; ++generation) {
            world.Play(generation);
            Save(generation, Triggers[static_cast<std::size_t>(generation) % Triggers.size()]);
        }
    }

private:
    void Begin(std::int32_t generation) {
        WriteSnapshot(SnapshotFile(plan.snapshots, generation), world.Describe());
        report.Mark('B', generation);
    }
    /// The guard reports a failed save on the log, and only there.
    void End(std::int32_t generation) {
        const LogLine* failure = nullptr;
        for (const LogLine& line : log.Lines())
            if (line.level == Engine::LogLevel::Error && line.message.starts_with(FailureText)) failure = &line;
        report.Mark(failure ? 'F' : 'C', generation);
        if (failure) report.Line("L " + failure->message);
        log.Clear();
    }

    void Save(std::int32_t generation, Trigger trigger) {
        switch (trigger) {
        case Trigger::Forced:
            Begin(generation);
            world.Guard().ForceSaveGame();
            End(generation);
            return;
        case Trigger::Autosave:
            // A round's frames add up to far less than the autosave period, and this frame to more: the
            // autosave runs in it, after every Update (the witness's last of all).
            world.Before().armed = true;
            world.Before().onArmedUpdate = [this, generation] { Begin(generation); };
            world.Run(1, 40.0);
            End(generation);
            return;
        default: break;
        }
        world.Before().onLifecycle = [this, generation] { Begin(generation); };
        world.After().onLifecycle = [this, generation] { End(generation); };
        world.Send(trigger == Trigger::FocusLost     ? Engine::AppEvent::FocusLost
                   : trigger == Trigger::FocusGained ? Engine::AppEvent::FocusGained
                   : trigger == Trigger::Paused      ? Engine::AppEvent::Paused
                                                     : Engine::AppEvent::Resumed);
        world.Before().onLifecycle = nullptr;
        world.After().onLifecycle = nullptr;
    }

    const CrashPlan& plan;
    const Reporter& report;
    static constexpr std::string_view FailureText = "Saving the game failed";

    LogCapture log;
    CrashWorld world;
};

} // namespace

std::filesystem::path SnapshotFile(const std::filesystem::path& snapshots, std::int32_t generation) {
    return snapshots / std::to_string(generation);
}

void RunCrashChild(const CrashPlan& plan) {
    // Should the test itself die, nothing is left playing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("TMPDIR", plan.scratch.c_str(), 1);
    const Reporter report(plan.reportDescriptor);
    try {
        RoundPlayer player(plan, report);
        player.Run();
    } catch (const std::exception& error) {
        report.Line(std::string("E ") + error.what());
    } catch (...) {
        report.Line("E unknown error");
    }
    _exit(2);
}

} // namespace Quorlan::Tapstride::Testing
