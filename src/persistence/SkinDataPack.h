#pragma once

#include <string>

namespace Quorlan::Tapstride::SQL {

/// One row of the `skins` table; a skin is known by its shoe (pack) and its own name together.
struct SkinDataPack {
    std::string ShoeName;
    std::string SkinName;
    bool Selected = false;
    bool Owned = false;

    bool operator==(const SkinDataPack&) const = default;
};

} // namespace Quorlan::Tapstride::SQL
