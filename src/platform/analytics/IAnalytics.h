#pragma once

#include <optional>
#include <string_view>

#include "platform/analytics/ProgressionStatus.h"
#include "platform/analytics/ResourceFlow.h"

namespace Quorlan::Tapstride::Platform {

/// Gameplay analytics: currency flows, level progression and design events. Reporting is
/// fire-and-forget; a failure to record is logged by the service and never reaches the game.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Starts the session. Calling it again does nothing.
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    /// A currency movement: `currency` ("Cash", "Gems", "Boxes"), what it was for (`itemType`,
    /// e.g. "Minigames") and which item (`itemId`, e.g. "flappy_sneaker").
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;

    /// A step of progression such as "Player lvl 5", with an optional score.
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression,
                                  std::optional<int> score = std::nullopt) = 0;

    /// A free-form event id such as "RewardAD Showed", with an optional value.
    virtual void DesignEvent(std::string_view eventId, std::optional<float> value = std::nullopt) = 0;
};

} // namespace Quorlan::Tapstride::Platform
