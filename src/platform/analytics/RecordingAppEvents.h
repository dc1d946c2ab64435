#pragma once

#include <nlohmann/json.hpp>

#include "platform/analytics/IAppEvents.h"

namespace Quorlan::Tapstride::Platform {

/// App events that turn every call into its record (see EventRecords) and hand it to
/// Record(); the file-backed service and the fake differ only in where records go.
class RecordingAppEvents : public IAppEvents {
public:
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    /// Records an "initialize" event the first time only; runs `onInitialized` every time.
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventParameters& parameters) override;

protected:
    virtual void Record(nlohmann::json record) = 0;

private:
    bool initialized = false;
};

} // namespace Quorlan::Tapstride::Platform
