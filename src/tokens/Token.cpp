// The research state of one upgrade: its level, the end of a running research, and the price and
// duration curves of its levels.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/Format.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Tokens {

namespace {

/// A saved row as the manager can use it. Levels outside 0 to 5, or a research running past the last
/// level, could only come from a damaged file; left as they are, the first would make the income
/// multiplier meaningless and the second would keep a research running that can never complete (and so
/// block every other one for good).
SQL::TokenDataPack Usable(SQL::TokenDataPack pack) {
    const std::int32_t held = std::clamp(pack.TokenLvl, 0, TokensManagement::MaxLevel);
    if (held != pack.TokenLvl) {
        Engine::Log::Error("Saved research level " + Config::Format::Integer(pack.TokenLvl) + " of " +
                           pack.UpgradeName + " is out of range; using " + Config::Format::Integer(held));
        pack.TokenLvl = held;
    }
    if (pack.TokenLvl == TokensManagement::MaxLevel && pack.TimestampEnd != 0) {
        Engine::Log::Error("Saved research of " + pack.UpgradeName + " runs past the last level; dropped");
        pack.TimestampEnd = 0;
    }
    return pack;
}

} // namespace

TokensManagement::Token::Token(std::string upgradeName, std::int32_t id)
    : UpgradeName(std::move(upgradeName)), Id(id) {}

void TokensManagement::Token::NextToken() {
    if (TokenLvl >= MaxLevel) throw std::logic_error("Max Level = 5");
    TokenLvl += 1;
    TimestampEnd = 0;
    Shop::UpgradeManagement::Instance().CalculateProfits();
}

SQL::TokenDataPack TokensManagement::Token::ToDataPack() const {
    return {UpgradeName, TokenLvl, TimestampEnd};
}

void TokensManagement::Token::LoadDataPack(const SQL::TokenDataPack& pack) {
    const SQL::TokenDataPack usable = Usable(pack);
    TokenLvl = usable.TokenLvl;
    TimestampEnd = usable.TimestampEnd;
}

float TokensManagement::Token::GetCost() const {
    return GetCost(TokenLvl);
}

float TokensManagement::Token::GetCost(std::int32_t level) const {
    const float cost = Shop::UpgradeManagement::Instance().GetElement(UpgradeName).Cost;
    return (cost + 30000.0f) * 3.0f * static_cast<float>(level + 1);
}

std::int32_t TokensManagement::Token::GetFullUpgradeTime() const {
    return GetFullUpgradeTime(TokenLvl + 1);
}

std::int32_t TokensManagement::Token::GetFullUpgradeTime(std::int32_t id) const {
    // 30 minutes for the first upgrade's first level, 15 more for each later upgrade, doubling per level.
    const auto doubling = static_cast<std::int32_t>(std::nearbyint(std::pow(2.0, id - 1)));
    return (1800 + 900 * Id) * doubling;
}

std::int32_t TokensManagement::Token::GetMultiplier() const {
    return std::int32_t{1} << TokenLvl;
}

void TokensManagement::Token::StartUpgrade() {
    TimestampEnd = Config::Timestamp::seconds() + GetFullUpgradeTime();
}

} // namespace Quorlan::Tapstride::Tokens
