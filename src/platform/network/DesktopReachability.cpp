/*
 * Judges connectivity from the system's list of network interfaces. Current() obtains the list,
 * lets FromInterfaces() look for a first usable entry and frees it again. A list that cannot be
 * read is logged and counts as not reachable.
 */
#include "platform/network/DesktopReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Platform {

namespace {

bool IsRoutable(const sockaddr* address) {
    // getifaddrs() leaves the address null for an interface that has none.
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) {
        std::uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        bool linkLocal = (ip >> 16) == 0xA9FEu; // 169.254.0.0/16
        bool unspecified = ip == 0;
        return !linkLocal && !unspecified;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    return false; // link-layer entries (AF_PACKET) carry no address to route with
}

} // namespace

NetworkReachability DesktopReachability::FromInterfaces(const ifaddrs* interfaces) {
    // An interface appears once per address, so one with a link-local entry can still qualify
    // through another. A null list gives NotReachable.
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        unsigned int flags = entry->ifa_flags;
        bool active = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
        if (active && IsRoutable(entry->ifa_addr)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability DesktopReachability::Current() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Engine::Log::Warning(std::string("cannot list network interfaces: ") + std::strerror(errno));
        return NetworkReachability::NotReachable;
    }
    NetworkReachability result = FromInterfaces(interfaces);
    // The list belongs to the caller of getifaddrs(); the result is a plain value and does not
    // point into it.
    freeifaddrs(interfaces);
    return result;
}

} // namespace Quorlan::Tapstride::Platform
