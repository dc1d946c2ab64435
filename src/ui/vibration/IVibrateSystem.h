#pragma once

namespace Quorlan::Tapstride::Helpers {

/// A way to make the device give one short vibration.
class IVibrateSystem {
public:
    virtual ~IVibrateSystem() = default;
    virtual void Short() = 0;
};

} // namespace Quorlan::Tapstride::Helpers
