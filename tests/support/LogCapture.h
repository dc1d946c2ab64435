#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Testing {

struct LogLine {
    Engine::LogLevel level;
    std::string message;
};

/// Records every log line written while it is alive, and keeps them off standard error (a test that reads
/// the lines provoked them). Captures nest: each live capture sees every line.
class LogCapture : private Engine::LogSink {
public:
    LogCapture() { Engine::Log::AddSink(*this); }
    ~LogCapture() override { Engine::Log::RemoveSink(*this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines; }
    [[nodiscard]] std::size_t Count(Engine::LogLevel level) const {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [level](const LogLine& line) { return line.level == level; }));
    }
    /// True when some line (of any level) contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const LogLine& line) { return line.message.find(text) != std::string::npos; });
    }
    void Clear() { lines.clear(); }

private:
    void Write(Engine::LogLevel level, std::string_view message) override {
        lines.push_back(LogLine{level, std::string(message)});
    }

    QuietLog quiet;
    std::vector<LogLine> lines;
};

} // namespace Quorlan::Tapstride::Testing
