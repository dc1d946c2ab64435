/*
 * Makes the redeemer on first use and drives it once a frame, first settling a reward left by the
 * last run.
 */
#include "promo/PromoCodes.h"

#include "player/PlayerAccount.h"
#include "promo/GamePromo.h"
#include "save/LoadGate.h"

namespace Quorlan::Tapstride::Promo {

PromoRedeemer& PromoCodes::Redeemer() {
    if (!redeemer) {
        // The member is looked up when a payment closes the windows, so the scene may set it after
        // the redeemer was made.
        redeemer = MakeGamePromoRedeemer([this] {
            if (closeWindows) closeWindows();
        });
    }
    return *redeemer;
}

bool PromoCodes::ReadyToSettleTheLastRun() const {
    // Into balances that were loaded, and only where the payment can be saved.
    if (!Save::LoadGate::SavesAllowed()) return false;
    const Player::PlayerAccount* account = Player::PlayerAccount::Instance();
    if (account == nullptr || !account->isActiveAndEnabled()) return false;
    return !shownToThePlayer || shownToThePlayer();
}

void PromoCodes::Update() {
    if (!lastRunSettled && ReadyToSettleTheLastRun()) {
        // Set before paying, so settling is tried once per holder.
        lastRunSettled = true;
        Redeemer().PayUnpaidFromLastRun();
    }
    if (redeemer) redeemer->Poll();
}

} // namespace Quorlan::Tapstride::Promo
