#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/analytics/JsonLinesFile.h"

namespace Quorlan::Tapstride::Platform {

class IClock;

/// A JSON Lines event log whose every record is stamped with the time it was made.
class EventLogFile {
public:
    /// `clock` must outlive this object.
    EventLogFile(std::filesystem::path path, const IClock& clock);

    /// Adds "time" (Unix milliseconds) to `record` and appends it; false when not written.
    bool Record(nlohmann::json record);

    [[nodiscard]] const std::filesystem::path& Path() const { return file.Path(); }

private:
    JsonLinesFile file;
    const IClock& clock;
};

} // namespace Quorlan::Tapstride::Platform
