#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/remote/IRemoteSettings.h"

namespace Quorlan::Tapstride::Platform {

/// Remote settings for tests: values are set by hand and Updated is raised on request.
/// A read finds a value only when it was set with the matching type (a float read also
/// takes an integer), else it returns the fallback.
class FakeRemoteSettings final : public IRemoteSettings {
public:
    void SetBool(std::string_view key, bool value) { values.insert_or_assign(std::string(key), value); }
    void SetInt(std::string_view key, std::int32_t value) { values.insert_or_assign(std::string(key), value); }
    void SetFloat(std::string_view key, float value) { values.insert_or_assign(std::string(key), value); }
    void SetString(std::string_view key, std::string value) { values.insert_or_assign(std::string(key), std::move(value)); }
    void Remove(std::string_view key);
    void Clear() { values.clear(); }

    /// Raises Updated as a real service does after a fetch.
    void RaiseUpdated() { Updated.InvokeCatching(); }

    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const override;
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback) const override;

    /// Counts the call and raises Updated.
    void Refresh() override;
    [[nodiscard]] int RefreshCount() const { return refreshCount; }

private:
    std::map<std::string, std::variant<bool, std::int32_t, float, std::string>, std::less<>> values;
    int refreshCount = 0;
};

} // namespace Quorlan::Tapstride::Platform
