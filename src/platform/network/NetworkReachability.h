#pragma once

namespace Quorlan::Tapstride::Platform {

/// How the device could reach the internet at this moment. It says nothing about whether a
/// given server answers; the game only uses it to skip requests that cannot possibly work.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

} // namespace Quorlan::Tapstride::Platform
