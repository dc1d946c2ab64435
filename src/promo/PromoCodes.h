#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "promo/PromoRedeemer.h"

namespace Quorlan::Tapstride::Promo {

/// Holds the game's one redeemer on a root of the main scene, so that an answer or an advert that ends
/// after the promo window closed is still paid; polls it every frame, whether the window is open or not.
/// Once the player sees the scene it pays a reward the last run accepted and did not pay, unless this
/// run may not save: then the reward stays in the save for a run that can.
class PromoCodes final : public Engine::ComponentOf<PromoCodes> {
public:
    /// The redeemer (made at the first call, once the platform services are there); the window drives it.
    [[nodiscard]] PromoRedeemer& Redeemer();

    /// Closes the open windows after a payment; given by the scene, which owns the window stack.
    std::function<void()> closeWindows;
    /// Whether the scene is in front of the player yet; given by the scene, which is built behind the
    /// loading screen, where an announcement would go by unseen. Unset: it is.
    std::function<bool()> shownToThePlayer;

protected:
    void Update() override;

private:
    [[nodiscard]] bool ReadyToSettleTheLastRun() const;

    std::unique_ptr<PromoRedeemer> redeemer;
    bool lastRunSettled = false;
};

} // namespace Quorlan::Tapstride::Promo
