#pragma once

#include <cstdint>
#include <string>

namespace Quorlan::Tapstride::SQL {

/// One row of the `tokens` table: the research state of one upgrade.
struct TokenDataPack {
    std::string UpgradeName;
    std::int32_t TokenLvl = 0;
    std::int32_t TimestampEnd = 0; // Unix seconds; 0 while no research runs

    bool operator==(const TokenDataPack&) const = default;
};

} // namespace Quorlan::Tapstride::SQL
