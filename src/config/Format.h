#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "config/Culture.h"

namespace Quorlan::Tapstride::Config {

/// The number texts every screen shows. One place, so that a label, a price and a
/// counter never disagree about separators or rounding. Every function takes the
/// culture to use and defaults to Culture::Current().
///
///   Number(1234567.5, 2)        "1,234,567.50"   group separators, exactly k decimals ("N<k>")
///   Fixed(2.5, 3)               "2.500"          no group separators ("F<k>")
///   Digits(5, 2)                "05"             at least k digits ("D<k>")
///   General(123456789.0f)       "1.234568E+08"   7 significant digits, exponent from 1E+07 ("G")
///   General(0.25, 15)           "0.25"           the same form with other precisions
///   RoundTrip(123456789.0f)     "1.2345679E+08"  the fewest digits that read back to the same float
///   WholeDigits(1234.6)         "1235"           rounded, digits only, "" when it rounds to 0
///   RoundHalfEven(2.345, 2)     2.34 (as near as a double gets): halves go to the even neighbour
///   Text("{0}h {1:D2}m", {3, 5})   "3h 05m"      composite texts, see Text() below
///
/// Digits are rounded from the exact binary value, halves to even, so a text never
/// claims more than the value holds. Not-a-number and infinities print as "NaN",
/// "Infinity" and "-Infinity". A value that rounds to zero prints without a sign.
///
/// Date texts live in DateText.h, parsing of number texts in NumberText.h, and the
/// culture-free text of values stored in the database in StoredText.h.
namespace Format {

/// A value for a composite text.
class Argument {
public:
    Argument(int given) : value(static_cast<std::int64_t>(given)) {}
    Argument(long given) : value(static_cast<std::int64_t>(given)) {}
    Argument(long long given) : value(static_cast<std::int64_t>(given)) {}
    Argument(unsigned given) : value(static_cast<std::int64_t>(given)) {}
    Argument(unsigned long given) : value(static_cast<std::int64_t>(given)) {}
    Argument(unsigned long long given) : value(static_cast<std::int64_t>(given)) {}
    Argument(bool given) : value(std::string(given ? "True" : "False")) {}
    Argument(float given) : value(given) {}
    Argument(double given) : value(given) {}
    Argument(char given) : value(std::string(1, given)) {}
    Argument(const char* given) : value(std::string(given ? given : "")) {}
    Argument(std::string_view given) : value(std::string(given)) {}
    Argument(const std::string& given) : value(given) {}

    using Value = std::variant<std::int64_t, float, double, std::string>;
    [[nodiscard]] const Value& Get() const { return value; }

private:
    Value value;
};

std::string Number(double value, int decimals, const Culture& culture = Culture::Current());
std::string Fixed(double value, int decimals, const Culture& culture = Culture::Current());
/// Number(value, decimals) for a value that stands for a decimal of `exactDecimals` digits (a result of
/// RoundHalfEven(x, exactDecimals)): the digits of that decimal are rounded, halves to even, rather than
/// the binary value that only approximates it, so 1.15 with one decimal reads "1.2", not "1.1".
std::string DecimalNumber(double value, int exactDecimals, int decimals, const Culture& culture = Culture::Current());
std::string Digits(std::int64_t value, int minimumDigits, const Culture& culture = Culture::Current());
std::string Integer(std::int64_t value, const Culture& culture = Culture::Current());
std::string General(float value, const Culture& culture = Culture::Current());
std::string General(double value, int significantDigits, const Culture& culture = Culture::Current());
/// The shortest text that reads back to the same float, laid out like General(float).
std::string RoundTrip(float value, const Culture& culture = Culture::Current());
/// The shortest text that reads back to the same double, in the same layout.
std::string RoundTrip(double value, const Culture& culture = Culture::Current());
std::string WholeDigits(double value);
double RoundHalfEven(double value, int decimals);

/// Fills a pattern such as "You earned: ${0}" or "{0}:{1:D2}:{2:D2}". An item is
/// {index} or {index:format} with format one of D, N, F, G (any case), optionally
/// followed by a precision: D2, N0, F3, G7. Without a format an integer prints in
/// plain digits, a float in General(float), a double with 15 significant digits, a
/// text as it is. "{{" and "}}" stand for single braces. A malformed pattern, a
/// missing argument, or D on a non-integer raises std::invalid_argument.
std::string Text(std::string_view pattern, std::initializer_list<Argument> arguments,
                 const Culture& culture = Culture::Current());

} // namespace Format
} // namespace Quorlan::Tapstride::Config
