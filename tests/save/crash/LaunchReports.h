#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorlan::Tapstride::Testing {

/// What a launch of the crash test's game reported before it was killed (see CrashPlan for the lines).
struct LaunchReports {
    bool ready = false;
    std::optional<std::int32_t> begun;     // the last save begun
    std::optional<std::int32_t> completed; // the last save that ended, well or not
    int completedCount = 0;
    int failedCount = 0;
    /// The error lines of the saves that failed.
    std::vector<std::string> failures;
    /// Why the game broke, when it did.
    std::string error;

    /// The kill came between a save's start and its end.
    [[nodiscard]] bool InsideSave() const { return begun && (!completed || *completed != *begun); }

    void Take(const std::string& line);
};

/// The reading end of a launch's pipe, split into lines; closed when it goes.
class ReportPipe {
public:
    explicit ReportPipe(int readEnd) : descriptor(readEnd) {}
    ~ReportPipe();
    ReportPipe(const ReportPipe&) = delete;
    ReportPipe& operator=(const ReportPipe&) = delete;

    /// Reads what arrives within `timeout`, until the game is up.
    void AwaitReady(LaunchReports& reports, std::chrono::milliseconds timeout);
    /// Everything up to the end (the launch is dead).
    void Drain(LaunchReports& reports);

private:
    bool ReadSome(LaunchReports& reports);

    int descriptor;
    std::string pending;
};

} // namespace Quorlan::Tapstride::Testing
