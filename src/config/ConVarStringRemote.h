#pragma once

#include <string>

#include "config/RemoteConVar.h"

namespace Quorlan::Tapstride::Config {

/// A text that follows remote settings ("promo_server_url"; see RemoteConVar): an address the publisher
/// may move without shipping a build, which nothing in the game can overwrite.
class ConVarStringRemote final : public RemoteConVar<std::string, &Platform::IRemoteSettings::GetString> {
public:
    using RemoteConVar::RemoteConVar;

    [[nodiscard]] const std::string& getString() const { return std::get<std::string>(getValue()); }
};

} // namespace Quorlan::Tapstride::Config
