/*
 * Stamps each record with the clock's current time and appends it to the file, whose success or
 * failure becomes the result.
 */
#include "platform/analytics/EventLogFile.h"

#include <utility>

#include "platform/clock/IClock.h"

namespace Quorlan::Tapstride::Platform {

EventLogFile::EventLogFile(std::filesystem::path path, const IClock& stampedBy)
    : file(std::move(path)), clock(stampedBy) {}

bool EventLogFile::Record(nlohmann::json record) {
    // Replaces any "time" the record already carries.
    record["time"] = clock.NowUnixMilliseconds();
    return file.Append(record);
}

} // namespace Quorlan::Tapstride::Platform
