#pragma once

#include <string_view>

namespace Quorlan::Tapstride::Helpers::UI {

/// The two ConVars the skins hint (ShowTutorialAnim) reads, which the registry's defaults do not hold:
/// - "max_lvl": the highest level the player has reached. It starts at "player_lvl" and follows it upwards.
/// - "total_ownedskins": how many skins the player owns, written by the skins feature; 0 until it does.
/// Both are integers that are never saved nor reset by a prestige: each is derived from state that is
/// saved already (the level in the settings, the skins in their table), so a stored copy could only
/// disagree with it.
class TutorialConVars {
public:
    static constexpr std::string_view MaxLevel = "max_lvl";
    static constexpr std::string_view OwnedSkins = "total_ownedskins";

    TutorialConVars() = delete;

    /// Registers whichever of the two is missing and ties "max_lvl" to "player_lvl". Call it after the
    /// registry is filled (defaults and the save) and before the scene's hints are created; calling it again
    /// is harmless, and after the registry was rebuilt it is needed again.
    static void Register();
};

} // namespace Quorlan::Tapstride::Helpers::UI
