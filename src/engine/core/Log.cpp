#include "engine/core/Log.h"
#include "engine/core/LogFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Quorlan::Tapstride::Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool standardError = true;
    std::vector<LogSink*> sinks;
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

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto* sink : state.sinks) sink->Write(level, message);
    if (state.standardError)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    if (state.file.is_open()) {
        state.file << TimeText() << " [" << LevelName(level) << "] " << message << '\n';
        state.file.flush();
    }
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetFile(const std::filesystem::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    if (!path.empty()) state.file.open(path, std::ios::app);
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
