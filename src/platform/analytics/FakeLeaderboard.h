#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/RecordingLeaderboard.h"

namespace Quorlan::Tapstride::Platform {

/// Keeps every reported score in memory; whether reports succeed is up to the test.
class FakeLeaderboard final : public RecordingLeaderboard {
public:
    /// What the next reports tell their completion handler (true unless set).
    void Accepts(bool value) { accepts = value; }

    [[nodiscard]] const std::vector<nlohmann::json>& Scores() const { return scores; }
    void Clear() { scores.clear(); }

protected:
    bool Record(nlohmann::json record) override {
        scores.push_back(std::move(record));
        return accepts;
    }

private:
    std::vector<nlohmann::json> scores;
    bool accepts = true;
};

} // namespace Quorlan::Tapstride::Platform
