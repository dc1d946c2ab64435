#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Platform {

/// Tuning values that can be changed without shipping a new build ("skin_cost_multiplier",
/// "skips_to_ad"), and the addresses the game talks to ("promo_server_url"). Values arrive in batches; after each batch `Updated` is raised and readers
/// fetch what they need by key. Every read takes a fallback that is returned when the service
/// has no value of that type under the key, so a missing or broken source never changes the
/// game's own defaults. Main thread only.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    /// Raised after a batch of values has been taken in (also when nothing changed).
    Engine::Event<> Updated;

    [[nodiscard]] virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float fallback) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string fallback) const = 0;

    /// Fetches the values again from their source and raises `Updated`.
    virtual void Refresh() = 0;
    /// Refresh(), but only when the source may have changed since the last fetch. Cheap enough to call
    /// every few seconds and whenever the game comes back to the front; a service whose source pushes its
    /// batches has nothing to look at.
    virtual void RefreshIfChanged() {}
};

} // namespace Quorlan::Tapstride::Platform
