/*
 * Builds the JSON object for each kind of event and leaves storing it to the caller. Enums go in
 * as their ToString() texts and floats pass through Number(). An optional value that was not given
 * leaves its key out instead of writing null, so a reader must check that the key exists.
 */
#include "platform/analytics/EventRecords.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Quorlan::Tapstride::Platform::EventRecords {

nlohmann::json Number(float value) {
    if (!std::isfinite(value)) return nullptr;
    std::array<char, 32> text{};
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    // Widening 0.1f directly would give 0.10000000149011612; parsing its shortest text "0.1" as a
    // double gives 0.1. The direct widening remains only as the fallback if formatting fails.
    double widened = value;
    if (error == std::errc{}) std::from_chars(text.data(), end, widened);
    return widened;
}

nlohmann::json Initialize() {
    return {{"kind", "initialize"}};
}

nlohmann::json Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                        std::string_view itemId) {
    return {{"kind", "resource"},       {"flow", ToString(flow)}, {"currency", currency},
            {"amount", Number(amount)}, {"item_type", itemType},  {"item_id", itemId}};
}

nlohmann::json Progression(ProgressionStatus status, std::string_view progression, std::optional<int> score) {
    nlohmann::json record = {{"kind", "progression"}, {"status", ToString(status)}, {"progression", progression}};
    if (score) record["score"] = *score;
    return record;
}

nlohmann::json Design(std::string_view eventId, std::optional<float> value) {
    nlohmann::json record = {{"kind", "design"}, {"event_id", eventId}};
    if (value) record["value"] = Number(*value);
    return record;
}

nlohmann::json Activate() {
    return {{"kind", "activate"}};
}

nlohmann::json AppEvent(std::string_view name, std::optional<float> valueToSum, const AppEventParameters& parameters) {
    // "parameters" starts as an empty object, so the key is there even for an event without
    // parameters.
    nlohmann::json record = {{"kind", "event"}, {"name", name}, {"parameters", nlohmann::json::object()}};
    if (valueToSum) record["value_to_sum"] = Number(*valueToSum);
    for (const auto& [key, text] : parameters)
        record["parameters"][key] = text;
    return record;
}

nlohmann::json Score(std::string_view board, std::int64_t score) {
    return {{"kind", "score"}, {"board", board}, {"score", score}};
}

} // namespace Quorlan::Tapstride::Platform::EventRecords
