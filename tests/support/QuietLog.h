#pragma once

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Testing {

/// Keeps log lines off standard error while it lives, then lets standard error speak as it did before: a
/// test puts one around the call that logs on purpose, so that the run's output shows only what went wrong.
/// Safe when an assertion ends the test early, and nests.
class QuietLog {
public:
    QuietLog() : wasSpeaking(Engine::Log::SetStandardErrorEnabled(false)) {}
    ~QuietLog() { Engine::Log::SetStandardErrorEnabled(wasSpeaking); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool wasSpeaking;
};

} // namespace Quorlan::Tapstride::Testing
