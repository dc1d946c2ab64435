#pragma once

#include "config/RemoteConVar.h"

namespace Quorlan::Tapstride::Config {

/// A flag that follows remote settings (see RemoteConVar).
class ConVarBoolRemote final : public RemoteConVar<bool, &Platform::IRemoteSettings::GetBool> {
public:
    using RemoteConVar::RemoteConVar;

    [[nodiscard]] bool getBool() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
