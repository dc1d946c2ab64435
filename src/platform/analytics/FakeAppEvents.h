#pragma once

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/RecordingAppEvents.h"

namespace Quorlan::Tapstride::Platform {

/// Keeps every app event in memory, as the objects the real service writes, without the time.
class FakeAppEvents final : public RecordingAppEvents {
public:
    [[nodiscard]] const std::vector<nlohmann::json>& Events() const { return events; }
    void Clear() { events.clear(); }

protected:
    void Record(nlohmann::json record) override { events.push_back(std::move(record)); }

private:
    std::vector<nlohmann::json> events;
};

} // namespace Quorlan::Tapstride::Platform
