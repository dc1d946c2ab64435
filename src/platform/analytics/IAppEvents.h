#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/analytics/AppEventParameters.h"

namespace Quorlan::Tapstride::Platform {

/// App events for marketing attribution: app activation and a few named events.
class IAppEvents {
public:
    virtual ~IAppEvents() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;

    /// Starts the service and then runs `onInitialized` (when given) on the calling thread.
    /// A second call runs `onInitialized` again without starting anything anew.
    virtual void Initialize(std::function<void()> onInitialized = {}) = 0;

    /// Signals that the app has come to the foreground.
    virtual void ActivateApp() = 0;

    /// A named event, e.g. "rewarded_shown", with an optional value to sum and parameters.
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum = std::nullopt,
                             const AppEventParameters& parameters = {}) = 0;
};

} // namespace Quorlan::Tapstride::Platform
