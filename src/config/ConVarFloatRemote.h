#pragma once

#include "config/RemoteConVar.h"

namespace Quorlan::Tapstride::Config {

/// A 32-bit float that follows remote settings ("skin_cost_multiplier"; see RemoteConVar).
class ConVarFloatRemote final : public RemoteConVar<float, &Platform::IRemoteSettings::GetFloat> {
public:
    using RemoteConVar::RemoteConVar;

    [[nodiscard]] float getFloat() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
