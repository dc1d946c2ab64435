#include "promo/PromoCodes.h"

#include "promo/GamePromo.h"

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
    if (redeemer) redeemer->Poll();
}

} // namespace Quorlan::Tapstride::Promo
