#pragma once

#include <memory>

namespace Quorlan::Tapstride::Ads {

class IAdsManagement;

namespace Network {
class NullAdsManagement;
}

/// Where features get the ads facade. Main thread only.
///
///     Ads::AdsManagement::Instance().ShowRewardAd(this, "Roulette spin", true);
///
/// The advertising network's component registers itself here when it is created; until then, in a
/// scene without it, and again once it is destroyed, the answer is the null implementation, always the
/// same object, so that listeners subscribed on it are not lost.
class AdsManagement final {
public:
    AdsManagement() = delete;

    /// The registered network implementation while it lives; otherwise the null implementation, created
    /// on first need and kept for the life of the process.
    [[nodiscard]] static IAdsManagement& Instance();

    /// For the network component when it is created: registers `network` for as long as `lifetime` has
    /// not expired (a component's lifetime()). Returns false, registering nothing, while another live
    /// implementation is registered: that one stays, and the newcomer stays inert.
    static bool Register(IAdsManagement& network, std::weak_ptr<const void> lifetime);
    /// For the registered component when it is destroyed; another implementation's call changes nothing.
    static void Unregister(const IAdsManagement& network);
    /// Whether a live network implementation is registered.
    [[nodiscard]] static bool IsRegistered();

    /// The null implementation if something has already needed it, else null. The network raises its
    /// events together with its own, without creating it when nobody could be listening.
    [[nodiscard]] static Network::NullAdsManagement* ExistingNullInstance();
};

} // namespace Quorlan::Tapstride::Ads
