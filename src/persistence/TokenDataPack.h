#pragma once

#include <cstdint>
#include <string>

namespace Quorlan::Tapstride::SQL {

/// One row of the `tokens` table: the research state of one upgrade.
struct TokenDataPack {
    std::string UpgradeName;
    std::int32_t TokenLvl = 0;
    // Unix seconds; 0 while no research runs. 64 bits: a research started after January 2038 ends past
    // the 32-bit range, and the column (no declared type) stores whatever integer it is given.
    std::int64_t TimestampEnd = 0;

    bool operator==(const TokenDataPack&) const = default;
};

} // namespace Quorlan::Tapstride::SQL
