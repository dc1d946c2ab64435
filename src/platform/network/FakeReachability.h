#pragma once

#include "platform/network/IReachability.h"

namespace Quorlan::Tapstride::Platform {

/// Reachability set by the test; online by default so that requests are attempted.
class FakeReachability final : public IReachability {
public:
    [[nodiscard]] NetworkReachability Current() const override { return current; }
    void Current(NetworkReachability value) { current = value; }

private:
    NetworkReachability current = NetworkReachability::ReachableViaLocalAreaNetwork;
};

} // namespace Quorlan::Tapstride::Platform
