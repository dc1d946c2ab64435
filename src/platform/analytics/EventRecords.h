#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/analytics/AppEventParameters.h"
#include "platform/analytics/ProgressionStatus.h"
#include "platform/analytics/ResourceFlow.h"

namespace Quorlan::Tapstride::Platform::EventRecords {

/// The JSON object recorded for each kind of event, shared by the file-backed services and
/// the fakes so that both describe an event the same way. Every object has a "kind"; the
/// file-backed services add "time" (Unix milliseconds).

[[nodiscard]] nlohmann::json Initialize();
[[nodiscard]] nlohmann::json Resource(ResourceFlow flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId);
[[nodiscard]] nlohmann::json Progression(ProgressionStatus status, std::string_view progression,
                                         std::optional<int> score);
[[nodiscard]] nlohmann::json Design(std::string_view eventId, std::optional<float> value);
[[nodiscard]] nlohmann::json Activate();
[[nodiscard]] nlohmann::json AppEvent(std::string_view name, std::optional<float> valueToSum,
                                      const AppEventParameters& parameters);
[[nodiscard]] nlohmann::json Score(std::string_view board, std::int64_t score);

/// A float as the shortest decimal that reads back as the same float (0.8f is recorded as
/// 0.8, not 0.800000011920929); null when it is not finite, which JSON cannot hold.
[[nodiscard]] nlohmann::json Number(float value);

} // namespace Quorlan::Tapstride::Platform::EventRecords
