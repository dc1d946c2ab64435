#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/analytics/EventLogFile.h"
#include "platform/analytics/RecordingLeaderboard.h"

namespace Quorlan::Tapstride::Platform {

/// Leaderboard scores recorded in "leaderboard.jsonl" in the data directory, one per line;
/// a report is "recorded" when its line was written.
class DesktopLeaderboard final : public RecordingLeaderboard {
public:
    static constexpr std::string_view FileName = "leaderboard.jsonl";

    /// `clock` must outlive this object.
    DesktopLeaderboard(const std::filesystem::path& dataDirectory, const IClock& clock)
        : log(dataDirectory / FileName, clock) {}

protected:
    bool Record(nlohmann::json record) override { return log.Record(std::move(record)); }

private:
    EventLogFile log;
};

} // namespace Quorlan::Tapstride::Platform
