#include "engine/core/Log.h"
#include "engine/core/LogFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Quorlan::Tapstride::Engine {
namespace {

/// The log file is moved to "<file>.1" (replacing the one before) once it reaches this size, so that a game
/// left logging for weeks never fills the disk: at most twice this much log is kept.
constexpr std::uintmax_t RotateAtBytes = 4u << 20;
/// A line repeated word for word is written once; how often it came since is written when another line comes,
/// or at the latest after this long.
constexpr auto RepeatReportInterval = std::chrono::seconds(60);

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path filePath;
    std::uintmax_t fileBytes = 0;
    bool standardError = true;
    std::vector<LogSink*> sinks;
    // The last line written out, and how many times it has come again since.
    LogLevel lastLevel = LogLevel::Info;
    std::string lastMessage;
    long repeats = 0;
    std::chrono::steady_clock::time_point repeatsSince;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

std::string TimeText() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return buffer;
}

void OpenFile(LogState& state) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(state.filePath, error);
    state.fileBytes = error ? 0 : size;
    state.file.clear();
    state.file.open(state.filePath, std::ios::app);
}

void RotateFile(LogState& state) {
    state.file.close();
    std::filesystem::path older = state.filePath;
    older += ".1";
    std::error_code ignored;
    std::filesystem::rename(state.filePath, older, ignored);
    OpenFile(state);
}

void WriteOut(LogState& state, LogLevel level, std::string_view message) {
    if (state.standardError)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    if (!state.file.is_open()) return;
    if (state.fileBytes >= RotateAtBytes) RotateFile(state);
    const std::string line = TimeText() + " [" + LevelName(level) + "] " + std::string(message) + '\n';
    state.file << line;
    state.file.flush();
    state.fileBytes += line.size();
    // A full disk: forget the error, so the next line tries again once space is back.
    if (!state.file) state.file.clear();
}

void ReportRepeats(LogState& state) {
    if (state.repeats == 0) return;
    WriteOut(state, state.lastLevel,
             "(the line above came " + std::to_string(state.repeats) + " more time" + (state.repeats == 1 ? "" : "s") +
                 ")");
    state.repeats = 0;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Sinks hear every line; only standard error and the file are spared the repeats.
    for (auto* sink : state.sinks) sink->Write(level, message);
    const auto now = std::chrono::steady_clock::now();
    if (level == state.lastLevel && message == state.lastMessage) {
        if (state.repeats == 0) state.repeatsSince = now;
        ++state.repeats;
        if (now - state.repeatsSince >= RepeatReportInterval) ReportRepeats(state);
        return;
    }
    ReportRepeats(state);
    state.lastLevel = level;
    state.lastMessage.assign(message);
    WriteOut(state, level, message);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetFile(const std::filesystem::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    ReportRepeats(state);
    state.lastMessage.clear();
    state.file.close();
    state.filePath = path;
    if (!path.empty()) OpenFile(state);
}

bool Log::SetStandardErrorEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.standardError, enabled);
}

void Log::AddSink(LogSink& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(&sink);
}

void Log::RemoveSink(LogSink& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto found = std::find(state.sinks.begin(), state.sinks.end(), &sink);
    if (found != state.sinks.end()) state.sinks.erase(found);
}

} // namespace Quorlan::Tapstride::Engine
