#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Engine {

enum class LogLevel { Info, Warning, Error };

/// Somewhere else every log line goes while it is registered (an on-screen console, a test's record).
/// Called with the log locked: a sink must not write to the log itself.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The engine's log. Lines go to standard error and, once a file is set (engine/core/LogFile.h), to that
/// file as well (the game sets it to tapstride.log in the data directory).
namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

/// Silences standard error, or lets it speak again; returns whether it was speaking before, so that a
/// caller can put back what it found.
bool SetStandardErrorEnabled(bool enabled);

/// Adds a sink that sees every line from now on, until it is removed.
void AddSink(LogSink& sink);
void RemoveSink(LogSink& sink);
} // namespace Log

} // namespace Quorlan::Tapstride::Engine
