#pragma once

namespace Quorlan::Tapstride::Player {
class PlayerAccount;
}

namespace Quorlan::Tapstride::Rewards {

/// Adds `gain` to the player's cash and returns what the balance really took in: twice the gain while the
/// time boost runs. A reward announces this figure, not the one it asked for, so that the amount shown is
/// the amount the header counts up by.
double CreditCash(Player::PlayerAccount& account, double gain);

} // namespace Quorlan::Tapstride::Rewards
