/*
 * Cleans up a typed code and decides whether it may be sent; an empty message in the result means
 * yes.
 */
#include "promo/PromoCodeCheck.h"

namespace Quorlan::Tapstride::Promo {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

// Fixed ASCII ranges keep the test independent of the locale, and bytes of accented letters fail
// it.
bool IsAlphanumeric(std::string_view code) {
    for (char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

bool CheckCodeLength(std::size_t length) {
    return length >= 3 && length <= 31;
}

PromoCodeCheck CheckPromoCode(std::string_view typed) {
    while (!typed.empty() && IsWhiteSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && IsWhiteSpace(typed.back())) typed.remove_suffix(1);
    std::string code(typed);
    // "ABC12!" becomes "ABC12" and passes, while "AB-12" becomes "AB-1" and is refused below for
    // the dash.
    if (!IsAlphanumeric(code)) code.pop_back(); // not empty: the empty text is alphanumeric
    if (!CheckCodeLength(code.size())) return {std::move(code), TooShortOrLongMessage};
    if (!IsAlphanumeric(code)) return {std::move(code), ForbiddenCharsMessage};
    return {std::move(code), {}};
}

} // namespace Quorlan::Tapstride::Promo
