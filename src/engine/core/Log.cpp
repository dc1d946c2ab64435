#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

namespace Quorlan::Tapstride::Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool standardError = true;
    std::vector<LogCapture*> captures;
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
    for (auto* capture : state.captures) capture->lines.push_back(LogLine{level, std::string(message)});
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

void Log::SetStandardErrorEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.standardError = enabled;
}

LogCapture::LogCapture() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [level](const LogLine& l) { return l.level == level; }));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [text](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

} // namespace Quorlan::Tapstride::Engine
