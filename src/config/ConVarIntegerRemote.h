#pragma once

#include <cstdint>

#include "config/RemoteConVar.h"

namespace Quorlan::Tapstride::Config {

/// A 32-bit integer that follows remote settings ("skips_to_ad"; see RemoteConVar).
class ConVarIntegerRemote final : public RemoteConVar<std::int32_t, &Platform::IRemoteSettings::GetInt> {
public:
    using RemoteConVar::RemoteConVar;

    [[nodiscard]] std::int32_t getInt() const { return Held(); }
};

} // namespace Quorlan::Tapstride::Config
