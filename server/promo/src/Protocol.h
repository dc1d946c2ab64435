#pragma once
// The words the game and this server exchange. The game spells them the same way on its side; they
// are the whole of what the two share.

#include <optional>
#include <string>
#include <string_view>

namespace promo {

inline constexpr const char* kRedeemPath = "/games/tapstride/redeemcode.php";
inline constexpr const char* kCodeField = "code";
inline constexpr const char* kDeviceField = "device_id";

inline constexpr const char* kWrongCode = "wrongcode";
inline constexpr const char* kAlreadyUsed = "alreadyused";
inline constexpr const char* kCodeInactive = "codeinactive";

// The game reads 3 to 31 ASCII letters and digits; anything else cannot be a code.
inline constexpr std::size_t kMinCodeLength = 3;
inline constexpr std::size_t kMaxCodeLength = 31;
bool isWellFormedCode(std::string_view code);

// Reward types the game pays today. The server accepts any small type number so that codes for a newer
// game can be made before it ships; older games answer those with their own message.
inline constexpr int kMaxRewardType = 255;
// Amounts are finite and within these bounds, on both sides: the game shows three decimals, and
// nothing a promotion gives is worth more.
inline constexpr double kMinAmount = 0.001;
inline constexpr double kMaxAmount = 1e9;
bool isValidAmount(double amount);

// "type:amount", the amount written the same way whatever the machine's locale: shortest form that
// reads back to the same number, a point as decimal mark, no exponent for the amounts allowed.
std::string rewardAnswer(int type, double amount);
std::string formatAmount(double amount);
std::optional<double> parseAmount(std::string_view text);

}  // namespace promo
