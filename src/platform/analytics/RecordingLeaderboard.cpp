/*
 * Passes a score's record to the derived class's Record() and gives its answer to the handler
 * before ReportScore() returns.
 */
#include "platform/analytics/RecordingLeaderboard.h"

#include "platform/analytics/EventRecords.h"

namespace Quorlan::Tapstride::Platform {

void RecordingLeaderboard::ReportScore(std::int64_t score, std::string_view board,
                                       std::function<void(bool)> completed) {
    bool recorded = Record(EventRecords::Score(board, score));
    if (completed) completed(recorded);
}

} // namespace Quorlan::Tapstride::Platform
