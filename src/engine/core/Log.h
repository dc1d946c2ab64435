#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlan::Tapstride::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

/// The engine's log. Lines go to standard error and, once a file is set, to that
/// file as well (the game sets it to tapstride.log in the data directory).
namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

/// Appends to this file from now on; an empty path stops writing to a file.
void SetFile(const std::filesystem::path& path);
/// Silences standard error (tests that expect errors keep their output readable).
void SetStandardErrorEnabled(bool enabled);
} // namespace Log

/// Records every log line written while it is alive; for tests. Captures nest:
/// each live capture sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines; }
    [[nodiscard]] std::size_t Count(LogLevel level) const;
    /// True when some line (of any level) contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines;
};

} // namespace Quorlan::Tapstride::Engine
