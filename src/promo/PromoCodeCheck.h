#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Promo {

/// What the player typed, made ready to send, or the message that says why it cannot be.
struct PromoCodeCheck {
    std::string code;
    /// Empty when `code` may be sent.
    std::string_view message;
};

inline constexpr std::string_view TooShortOrLongMessage = "Promo code has 2 - 32 letters:)";
inline constexpr std::string_view ForbiddenCharsMessage = "Code contains forbidden chars";

/// ASCII letters and digits only (the empty text included).
[[nodiscard]] bool IsAlphanumeric(std::string_view code);
/// True for lengths 3 to 31.
[[nodiscard]] bool CheckCodeLength(std::size_t length);
/// Trims white space; a code that is not all letters and digits loses its last character (a stray
/// punctuation mark typed at the end), then must be 3 to 31 characters, then all letters and digits.
[[nodiscard]] PromoCodeCheck CheckPromoCode(std::string_view typed);

} // namespace Quorlan::Tapstride::Promo
