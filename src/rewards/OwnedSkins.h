#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Rewards {

/// "total_ownedskins", the skins hint's measure of a collection: the skins the player has been given or has
/// bought, the free ones every player starts with left out. Derived from the skins manager, never saved.
struct OwnedSkins {
    /// Counts them, writes "total_ownedskins" and returns the count. Needs the tutorial ConVars registered.
    static std::int32_t Count();
};

/// Brings the tutorial's two measures ("max_lvl", "total_ownedskins") into the running game when the main
/// scene starts, from what was loaded, and keeps the skin count current: a skin is bought with gold or boxes,
/// so every change of either counts again (in the next frame, once the purchase is complete). Placed after the sneaker (which registers the skins) and the
/// header (the account).
class TutorialProgress final : public Engine::ComponentOf<TutorialProgress> {
public:
    TutorialProgress() = default;
    TutorialProgress(const TutorialProgress&) = delete;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool recount = false;
    Engine::Subscription purchases;
};

} // namespace Quorlan::Tapstride::Rewards
