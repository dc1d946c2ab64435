#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/RecordingAnalytics.h"

namespace Quorlan::Tapstride::Platform {

/// Keeps every event in memory, as the objects the real service writes (see EventRecords),
/// without the time stamp.
class FakeAnalytics final : public RecordingAnalytics {
public:
    [[nodiscard]] const std::vector<nlohmann::json>& Events() const { return events; }
    void Clear() { events.clear(); }

protected:
    void Record(nlohmann::json record) override { events.push_back(std::move(record)); }

private:
    std::vector<nlohmann::json> events;
};

} // namespace Quorlan::Tapstride::Platform
