#include "rewards/CashCredit.h"

#include "player/PlayerAccount.h"

namespace Quorlan::Tapstride::Rewards {

double CreditCash(Player::PlayerAccount& account, double gain) {
    // Measured rather than worked out again here: the account alone decides what a gain becomes.
    const double before = account.Cash();
    account.Cash(before + gain);
    return account.Cash() - before;
}

} // namespace Quorlan::Tapstride::Rewards
