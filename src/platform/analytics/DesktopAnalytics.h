#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/analytics/EventLogFile.h"
#include "platform/analytics/RecordingAnalytics.h"

namespace Quorlan::Tapstride::Platform {

/// Analytics recorded in "analytics.jsonl" in the data directory, one object per event.
/// Events sent before Initialize() are recorded too: losing them would hide exactly the
/// start-up problems the log is for.
class DesktopAnalytics final : public RecordingAnalytics {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    /// `clock` must outlive this object.
    DesktopAnalytics(const std::filesystem::path& dataDirectory, const IClock& clock)
        : log(dataDirectory / FileName, clock) {}

protected:
    void Record(nlohmann::json record) override { log.Record(std::move(record)); }

private:
    EventLogFile log;
};

} // namespace Quorlan::Tapstride::Platform
