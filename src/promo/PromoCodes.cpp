#include "promo/PromoCodes.h"

#include "player/PlayerAccount.h"
#include "promo/GamePromo.h"
#include "save/LoadGate.h"

namespace Quorlan::Tapstride::Promo {

PromoRedeemer& PromoCodes::Redeemer() {
    if (!redeemer) {
        redeemer = MakeGamePromoRedeemer([this] {
            if (closeWindows) closeWindows();
        });
    }
    return *redeemer;
}

void PromoCodes::Update() {
    // Paid into balances that were loaded, and only where the payment can be saved.
    if (!lastRunSettled && Player::PlayerAccount::Instance() != nullptr && Save::LoadGate::SavesAllowed()) {
        lastRunSettled = true;
        Redeemer().PayUnpaidFromLastRun();
    }
    if (redeemer) redeemer->Poll();
}

} // namespace Quorlan::Tapstride::Promo
