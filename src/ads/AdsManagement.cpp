/*
 * Hands out the registered ads implementation while its lifetime holds and the null one otherwise.
 * Both are kept in file-level state: the network is only pointed to, the null object is owned.
 * Expiry is checked at each lookup, so a network that vanished without Unregister is no longer
 * returned.
 */
#include "ads/AdsManagement.h"

#include "ads/IAdsManagement.h"
#include "ads/network/NullAdsManagement.h"

namespace Quorlan::Tapstride::Ads {

namespace {

struct Registration {
    IAdsManagement* network = nullptr;
    std::weak_ptr<const void> lifetime;

    [[nodiscard]] IAdsManagement* Live() const { return lifetime.expired() ? nullptr : network; }
};

Registration registered;
std::unique_ptr<Network::NullAdsManagement> nullInstance;

} // namespace

IAdsManagement& AdsManagement::Instance() {
    if (IAdsManagement* network = registered.Live()) return *network;
    if (!nullInstance) nullInstance = std::make_unique<Network::NullAdsManagement>();
    return *nullInstance;
}

bool AdsManagement::Register(IAdsManagement& network, std::weak_ptr<const void> lifetime) {
    if (registered.Live() != nullptr) return false;
    registered = Registration{&network, std::move(lifetime)};
    return true;
}

void AdsManagement::Unregister(const IAdsManagement& network) {
    // Compares the stored pointer, not Live(), so the entry is cleared even after the lifetime has
    // expired.
    if (registered.network == &network) registered = Registration{};
}

bool AdsManagement::IsRegistered() {
    return registered.Live() != nullptr;
}

Network::NullAdsManagement* AdsManagement::ExistingNullInstance() {
    return nullInstance.get();
}

} // namespace Quorlan::Tapstride::Ads
