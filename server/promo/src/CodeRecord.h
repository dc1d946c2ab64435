#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace promo {

// One promo code as the admin made it, and how often it has been redeemed.
struct CodeRecord {
    std::string code;
    int type = 0;
    double amount = 0.0;
    bool active = true;
    std::optional<std::int64_t> expiresAt;       // Unix seconds; redeemable strictly before it
    std::optional<std::int64_t> maxRedemptions;  // over all devices
    std::int64_t redemptions = 0;
};

enum class Outcome { Reward, WrongCode, AlreadyUsed, CodeInactive };

struct Redemption {
    Outcome outcome = Outcome::WrongCode;
    int type = 0;
    double amount = 0.0;
};

}  // namespace promo
