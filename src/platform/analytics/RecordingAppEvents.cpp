/*
 * Turns each app event call into a record for the derived class's Record(), with only the first
 * Initialize() producing one.
 */
#include "platform/analytics/RecordingAppEvents.h"

#include "platform/analytics/EventRecords.h"

namespace Quorlan::Tapstride::Platform {

void RecordingAppEvents::Initialize(std::function<void()> onInitialized) {
    if (!initialized) {
        initialized = true;
        Record(EventRecords::Initialize());
    }
    // Runs after the flag and the record, so the handler sees IsInitialized() as true.
    if (onInitialized) onInitialized();
}

void RecordingAppEvents::ActivateApp() {
    Record(EventRecords::Activate());
}

void RecordingAppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const AppEventParameters& parameters) {
    Record(EventRecords::AppEvent(name, valueToSum, parameters));
}

} // namespace Quorlan::Tapstride::Platform
