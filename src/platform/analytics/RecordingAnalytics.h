#pragma once

#include <nlohmann/json.hpp>

#include "platform/analytics/IAnalytics.h"

namespace Quorlan::Tapstride::Platform {

/// Analytics that turn every event into its record (see EventRecords) and hand it to
/// Record(); the file-backed service and the fake differ only in where records go.
class RecordingAnalytics : public IAnalytics {
public:
    /// Records an "initialize" event the first time only.
    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view progression, std::optional<int> score) override;
    void DesignEvent(std::string_view eventId, std::optional<float> value) override;

protected:
    virtual void Record(nlohmann::json record) = 0;

private:
    bool initialized = false;
};

} // namespace Quorlan::Tapstride::Platform
