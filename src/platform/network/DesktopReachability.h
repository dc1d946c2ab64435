#pragma once

#include "platform/network/IReachability.h"

struct ifaddrs;

namespace Quorlan::Tapstride::Platform {

/// Reachability from the computer's network interfaces: reachable over the local network when
/// some interface other than loopback is up, running and holds a routable address (not an
/// IPv4 169.254.x.x or IPv6 fe80:: link-local one). It reads interface state only and never
/// sends a packet.
class DesktopReachability final : public IReachability {
public:
    [[nodiscard]] NetworkReachability Current() const override;

    /// The rule above applied to a list as getifaddrs() returns it.
    [[nodiscard]] static NetworkReachability FromInterfaces(const ifaddrs* interfaces);
};

} // namespace Quorlan::Tapstride::Platform
