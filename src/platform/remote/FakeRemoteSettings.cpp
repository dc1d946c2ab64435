/*
 * Answers typed reads from an in-memory map whose entries each hold the one type they were last
 * set with. A read looks up the key, then asks the entry for its own type, and a miss at either
 * step gives the caller's fallback. Removing a value raises nothing by itself; listeners hear of
 * it at the next RaiseUpdated or Refresh.
 */
#include "platform/remote/FakeRemoteSettings.h"

namespace Quorlan::Tapstride::Platform {

void FakeRemoteSettings::Remove(std::string_view key) {
    if (auto found = values.find(key); found != values.end()) values.erase(found);
}

bool FakeRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const auto* flag = std::get_if<bool>(&found->second);
    return flag ? *flag : fallback;
}

std::int32_t FakeRemoteSettings::GetInt(std::string_view key, std::int32_t fallback) const {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const auto* integer = std::get_if<std::int32_t>(&found->second);
    return integer ? *integer : fallback;
}

float FakeRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const auto* number = std::get_if<float>(&found->second)) return *number;
    // An integer set as 4 reads as 4.0f, but not the other way round: GetInt on a value set as
    // 4.0f gives its fallback.
    if (const auto* integer = std::get_if<std::int32_t>(&found->second)) return static_cast<float>(*integer);
    return fallback;
}

std::string FakeRemoteSettings::GetString(std::string_view key, std::string fallback) const {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : fallback;
}

void FakeRemoteSettings::Refresh() {
    ++refreshCount;
    RaiseUpdated();
}

} // namespace Quorlan::Tapstride::Platform
