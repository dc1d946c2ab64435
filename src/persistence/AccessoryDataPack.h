#pragma once

#include <string>

namespace Quorlan::Tapstride::SQL {

/// One row of the `accessories` table.
struct AccessoryDataPack {
    std::string AccessoryName;
    bool Owned = false;
    bool Selected = false;

    bool operator==(const AccessoryDataPack&) const = default;
};

} // namespace Quorlan::Tapstride::SQL
