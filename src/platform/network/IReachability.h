#pragma once

#include "platform/network/NetworkReachability.h"

namespace Quorlan::Tapstride::Platform {

/// Whether the device has a network connection. Checking never sends traffic.
class IReachability {
public:
    virtual ~IReachability() = default;

    [[nodiscard]] virtual NetworkReachability Current() const = 0;
};

} // namespace Quorlan::Tapstride::Platform
