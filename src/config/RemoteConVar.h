#pragma once

#include <string>
#include <string_view>

#include "config/ConVar.h"
#include "engine/core/Event.h"
#include "platform/Services.h"
#include "platform/remote/IRemoteSettings.h"

namespace Quorlan::Tapstride::Config {

/// What the remote kinds share. Holds its default until the remote-settings service
/// reports, then whatever the service has under the ConVar's name (read with `Read`, the
/// held value as fallback); every report notifies once with that value as both old and
/// new. Nothing local can store into it: every store raises
/// "ConVar with remote config can't be changed!".
template <class T, T (Platform::IRemoteSettings::*Read)(std::string_view, T) const> class RemoteConVar : public ConVar {
public:
    /// Follows the service installed in Platform::Services.
    RemoteConVar(std::string conVarName, T defaultValue, bool prestige, bool savable)
        : RemoteConVar(std::move(conVarName), defaultValue, prestige, savable,
                       Platform::Services::Current().RemoteSettings()) {}
    /// Follows the given service, which may go away first.
    RemoteConVar(std::string conVarName, T defaultValue, bool prestige, bool savable, Platform::IRemoteSettings& service)
        : ConVar(std::move(conVarName), defaultValue, prestige, savable), remote(&service),
          // Ends with this object, and is harmless if the service goes first.
          remoteUpdated(service.Updated.Subscribe([this] { RemoteSettings_Updated(); })) {}

    bool tryParse(std::string_view) override { Refuse(); }
    bool setInternalValue(const Value&) override { Refuse(); }
    [[nodiscard]] Value ParseStoredText(std::string_view) const override { Refuse(); }

    /// Takes the service's current value for this name (the held value when it has none).
    void RemoteSettings_Updated() {
        Store((remote->*Read)(getName(), Held()));
        Value current = getValue();
        InvokeOnValue(current, current);
    }

protected:
    [[nodiscard]] T Held() const { return std::get<T>(getValue()); }

private:
    [[noreturn]] static void Refuse() { throw std::invalid_argument("ConVar with remote config can't be changed!"); }

    Platform::IRemoteSettings* remote; // not owned; only used while its Updated event calls us
    Engine::Subscription remoteUpdated;
};

} // namespace Quorlan::Tapstride::Config
