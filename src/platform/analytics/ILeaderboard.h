#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// The platform's leaderboards ("money_leaderboard", "level_leaderboard").
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    /// Reports `score` to `board`; `completed` (when given) learns whether it was recorded.
    virtual void ReportScore(std::int64_t score, std::string_view board,
                             std::function<void(bool recorded)> completed = {}) = 0;
};

} // namespace Quorlan::Tapstride::Platform
