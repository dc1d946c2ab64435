/*
 * Turns the bytes of a launch's pipe into lines and the lines into a LaunchReports. AwaitReady and
 * Drain share the pending text, so a line split between two reads, or between the two calls, is
 * still put together.
 */
#include "save/crash/LaunchReports.h"

#include <poll.h>
#include <unistd.h>

namespace Quorlan::Tapstride::Testing {

void LaunchReports::Take(const std::string& line) {
    if (line == "R") ready = true;
    // "R" ends here; the other kinds need a letter, a space and a text, as in "B 12".
    if (line.size() < 3) return;
    const std::string rest = line.substr(2);
    switch (line[0]) {
    case 'B': begun = std::stoi(rest); break;
    case 'C':
        completed = std::stoi(rest);
        ++completedCount;
        break;
    case 'F':
        completed = std::stoi(rest); // over: the file keeps the save before
        ++failedCount;
        break;
    case 'L': failures.push_back(rest); break;
    case 'E': error = rest; break;
    default: break;
    }
}

ReportPipe::~ReportPipe() {
    close(descriptor);
}

void ReportPipe::AwaitReady(LaunchReports& reports, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!reports.ready && std::chrono::steady_clock::now() < end) {
        pollfd wait{descriptor, POLLIN, 0};
        // Waits 10 ms at a time, so the deadline is still checked while the pipe is silent.
        if (poll(&wait, 1, 10) <= 0) continue;
        if (!ReadSome(reports)) return;
    }
}

void ReportPipe::Drain(LaunchReports& reports) {
    while (ReadSome(reports)) {
    }
}

bool ReportPipe::ReadSome(LaunchReports& reports) {
    char buffer[4096];
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count <= 0) return false;
    pending.append(buffer, static_cast<std::size_t>(count));
    // Only finished lines are taken: a "B 1" cut off from "B 12" stays pending and never counts as
    // save 1.
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        reports.Take(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return true;
}

} // namespace Quorlan::Tapstride::Testing
