#pragma once

#include <string_view>
#include <vector>

#include "achievements/AchievmentManagement.h"

namespace Quorlan::Tapstride::Achievment {

/// The achievements as the content file lists them, and the tier pictures.
struct AchievmentContent {
    std::vector<AchievmentManagement::Achievment> Achievments;
    std::vector<const Engine::Sprite*> TiersBackgrounds;

    /// Reads "Achievments/objects" (see assets/Achievments/README.md). Throws Engine::ContentError naming the
    /// file and entry for a missing or malformed field, an achievement without tiers, targets that do not
    /// rise, or more tiers than pictures.
    [[nodiscard]] static AchievmentContent Load(std::string_view path = "Achievments/objects");
};

} // namespace Quorlan::Tapstride::Achievment
