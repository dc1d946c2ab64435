#pragma once

#include <nlohmann/json.hpp>

#include "platform/analytics/ILeaderboard.h"

namespace Quorlan::Tapstride::Platform {

/// A leaderboard that turns every score into its record (see EventRecords) and hands it to
/// Record(), whose answer is what the completion handler learns.
class RecordingLeaderboard : public ILeaderboard {
public:
    void ReportScore(std::int64_t score, std::string_view board, std::function<void(bool)> completed) override;

protected:
    /// True when the score was recorded.
    virtual bool Record(nlohmann::json record) = 0;
};

} // namespace Quorlan::Tapstride::Platform
