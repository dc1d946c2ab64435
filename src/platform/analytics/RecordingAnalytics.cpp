/*
 * Turns each analytics call into a record and passes it straight to the derived class's Record().
 * Nothing is queued, and events are accepted whether or not Initialize() has run.
 */
#include "platform/analytics/RecordingAnalytics.h"

#include "platform/analytics/EventRecords.h"

namespace Quorlan::Tapstride::Platform {

void RecordingAnalytics::Initialize() {
    if (initialized) return;
    // Set before Record(), so IsInitialized() is already true while the record is stored.
    initialized = true;
    Record(EventRecords::Initialize());
}

void RecordingAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                       std::string_view itemType, std::string_view itemId) {
    Record(EventRecords::Resource(flow, currency, amount, itemType, itemId));
}

void RecordingAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view progression,
                                          std::optional<int> score) {
    Record(EventRecords::Progression(status, progression, score));
}

void RecordingAnalytics::DesignEvent(std::string_view eventId, std::optional<float> value) {
    Record(EventRecords::Design(eventId, value));
}

} // namespace Quorlan::Tapstride::Platform
