#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/analytics/EventLogFile.h"
#include "platform/analytics/RecordingAppEvents.h"

namespace Quorlan::Tapstride::Platform {

/// App events recorded in "app_events.jsonl" in the data directory, one object per event.
class DesktopAppEvents final : public RecordingAppEvents {
public:
    static constexpr std::string_view FileName = "app_events.jsonl";

    /// `clock` must outlive this object.
    DesktopAppEvents(const std::filesystem::path& dataDirectory, const IClock& clock)
        : log(dataDirectory / FileName, clock) {}

protected:
    void Record(nlohmann::json record) override { log.Record(std::move(record)); }

private:
    EventLogFile log;
};

} // namespace Quorlan::Tapstride::Platform
