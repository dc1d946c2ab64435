#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Rewards {

/// "total_ownedskins", the skins hint's measure of a collection: the skins the player has been given or has
/// bought, the free ones every player starts with left out. Derived from the skins manager, never saved.
struct OwnedSkins {
    /// Counts them, writes "total_ownedskins" and returns the count. Needs the tutorial ConVars registered.
    static std::int32_t Count();
};

/// Brings the tutorial's two measures ("max_lvl", "total_ownedskins") into the running game when the main
/// scene starts, from what was loaded; placed after the sneaker, which registers the skins.
class TutorialProgress final : public Engine::ComponentOf<TutorialProgress> {
protected:
    void Awake() override;
};

} // namespace Quorlan::Tapstride::Rewards
