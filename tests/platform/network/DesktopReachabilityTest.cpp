/*
 * Feeds hand-made getifaddrs() entries to the reachability check, so the outcome does not depend
 * on the network of the machine running the tests.
 */
#include "platform/network/DesktopReachability.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string>

namespace Quorlan::Tapstride::Platform {
namespace {

/// One interface entry as getifaddrs() would list it.
struct Interface {
    unsigned int flags;
    int family;
    const char* address;
};

NetworkReachability Classify(const Interface& description) {
    // Large enough and suitably aligned for either address family, and zeroed so that unset fields
    // are defined.
    sockaddr_storage storage{};
    if (description.family == AF_INET) {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(storage);
        ipv4.sin_family = AF_INET;
        inet_pton(AF_INET, description.address, &ipv4.sin_addr);
    } else if (description.family == AF_INET6) {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(storage);
        ipv6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, description.address, &ipv6.sin6_addr);
    } else {
        // Only the family number is set here; the AF_PACKET case takes this branch, so its address
        // text is never parsed.
        storage.ss_family = static_cast<sa_family_t>(description.family);
    }
    // Zeroing leaves ifa_next null, which makes this a list of one entry.
    ifaddrs entry{};
    entry.ifa_name = const_cast<char*>("test0");
    entry.ifa_flags = description.flags;
    entry.ifa_addr = reinterpret_cast<sockaddr*>(&storage);
    return DesktopReachability::FromInterfaces(&entry);
}

TEST(DesktopReachability, NeedsAnActiveInterfaceWithARoutableAddress) {
    // An interface needs both flags: the IFF_UP row has the same address as the first row and
    // differs only in lacking IFF_RUNNING.
    constexpr unsigned int active = IFF_UP | IFF_RUNNING;
    struct Case {
        Interface interface;
        bool reachable;
    };
    const Case cases[] = {
        {{active, AF_INET, "192.168.1.20"}, true},
        {{active, AF_INET6, "2001:db8::5"}, true},
        {{active | IFF_LOOPBACK, AF_INET, "127.0.0.1"}, false},
        {{IFF_UP, AF_INET, "192.168.1.20"}, false},  // cable unplugged: up but not running
        {{active, AF_INET, "169.254.10.10"}, false}, // no DHCP answer
        {{active, AF_INET6, "fe80::1"}, false},
        {{active, AF_PACKET, ""}, false},
    };
    for (const Case& c : cases) {
        // A false row accepts any value other than the local network one.
        EXPECT_EQ(Classify(c.interface) == NetworkReachability::ReachableViaLocalAreaNetwork, c.reachable)
            << c.interface.address << " flags " << c.interface.flags;
    }
    EXPECT_EQ(DesktopReachability::FromInterfaces(nullptr), NetworkReachability::NotReachable);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
