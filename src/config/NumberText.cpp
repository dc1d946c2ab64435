/*
 * Turns text into booleans, integers and floating-point numbers, throwing on anything it can't
 * read in full. The float and double readers share ParseFloatWith, which strips signs and
 * separators into a Decimal; ToFloat then rebuilds that as plain ASCII for std::from_chars, so no
 * culture's separators reach the standard parser. They differ just in the separators and the
 * negative sign they pass in. ParseInteger takes a shorter path of its own, since it accepts no
 * separators.
 */
#include "config/NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "config/TextScan.h"

namespace Quorlan::Tapstride::Config::NumberText {

namespace {

// Exponents beyond this are out of every float's reach; capping keeps the arithmetic small.
constexpr int ExponentCap = 100000;

using TextScan::EqualsIgnoringCase;
using TextScan::IsDigit;
using TextScan::Trim;

// Does not return, so callers with a result can end on it.
[[noreturn]] void FormatError(std::string_view text, const char* what) {
    // Shown in logs only; cut long garbage short.
    std::string shown(text.substr(0, 64));
    throw std::invalid_argument("'" + shown + (text.size() > 64 ? "...'" : "'") + " is not " + what);
}

// An empty prefix never matches. Otherwise an empty group separator would match without using up
// any text, and the loop in ParseFloatWith would not end.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

/// A number read into plain ASCII: "-1234.5e8".
struct Decimal {
    // Digits stay text until the end, so rounding happens once, in std::from_chars. "-1234.5e8" is
    // held as negative, "1234", "5" and 8.
    bool negative = false;
    std::string whole;
    std::string fraction;
    int exponent = 0;
};

/// Reads NaN and the infinities; false when the text is something else.
template <class T> bool ReadNonFinite(std::string_view text, T& value) {
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // Compared with any sign still on, so "-NaN" does not match here and later fails as a number.
    if (EqualsIgnoringCase(text, "NaN")) {
        value = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoringCase(body, "Infinity") || body == "\xE2\x88\x9E") {
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    return false;
}

/// Reads "e+12" at the front of the text; returns the characters used (0 if none).
std::size_t ReadExponent(std::string_view text, int& exponent) {
    if (text.empty() || (text[0] != 'e' && text[0] != 'E')) return 0;
    std::size_t i = 1;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t first = i;
    long long magnitude = 0;
    // The cap is applied at each digit, so a very long exponent can't overflow `magnitude`.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        magnitude = std::min<long long>(magnitude * 10 + (text[i] - '0'), ExponentCap);
    // An "e" without digits counts as no exponent and leaves `exponent` alone; the caller then
    // finds the "e" left over and rejects the text.
    if (i == first) return 0;
    exponent = static_cast<int>(negative ? -magnitude : magnitude);
    return i;
}

template <class T> T ToFloat(const Decimal& number, std::string_view original) {
    std::string whole = number.whole;
    // For a text of zeros alone the search gives npos, and the minimum turns that into erasing the
    // whole string.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    std::string digits = whole + number.fraction;
    auto firstSignificant = digits.find_first_not_of('0');
    // Zero keeps its sign, and leaving here means a significant digit exists for the magnitude
    // below.
    if (firstSignificant == std::string::npos) return number.negative ? -T{0} : T{0};

    // Decimal exponent of the leading digit: tells an overflow from an underflow below.
    long long magnitude =
        static_cast<long long>(whole.size()) - 1 - static_cast<long long>(firstSignificant) + number.exponent;
    // The fraction is folded into the exponent: "1234", "5" and 8 become "12345e7".
    std::string plain =
        (number.negative ? "-" : "") + digits + "e" +
        std::to_string(static_cast<long long>(number.exponent) - static_cast<long long>(number.fraction.size()));
    T value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // std::from_chars reports too large and too small with the same error, so the leading digit's
    // exponent decides. For a float, "1e50" has 50 and throws, while "0.001e-60" has -63 and
    // becomes zero.
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            throw std::out_of_range("'" + std::string(original.substr(0, 64)) + "' is too large for a float");
        return number.negative ? -T{0} : T{0};
    }
    if (error != std::errc{} || end != plain.data() + plain.size()) FormatError(original, "a number");
    return value;
}

/// The shape shared by both float readers. `decimals` holds the accepted decimal
/// separators, `groups` the accepted group separators (empty: none).
template <class T>
T ParseFloatWith(std::string_view original, std::initializer_list<std::string_view> decimals,
                 std::initializer_list<std::string_view> groups, std::string_view negativeSign) {
    std::string_view text = Trim(original);
    T special = 0;
    // Comes before the sign is removed, since ReadNonFinite reads its own.
    if (ReadNonFinite(text, special)) return special;

    Decimal number;
    // The culture's sign is tried first, but an ASCII sign is accepted as well.
    if (StartsWith(text, negativeSign)) {
        number.negative = true;
        text.remove_prefix(negativeSign.size());
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.negative = text[0] == '-';
        text.remove_prefix(1);
    }

    // With "." as decimal and "," as group separator, "1,234.5" fills `whole` with "1234" and
    // `fraction` with "5".
    bool seenDecimal = false;
    while (!text.empty()) {
        char c = text[0];
        if (IsDigit(c)) {
            (seenDecimal ? number.fraction : number.whole) += c;
            text.remove_prefix(1);
            continue;
        }
        bool matched = false;
        if (!seenDecimal) {
            // Decimal separators are tried before group separators, so a mark found in both lists
            // ends the whole part.
            for (auto separator : decimals) {
                if (StartsWith(text, separator)) {
                    seenDecimal = matched = true;
                    text.remove_prefix(separator.size());
                    break;
                }
            }
            // Group separators only between digits of the whole part.
            if (!matched && !number.whole.empty()) {
                for (auto separator : groups) {
                    if (StartsWith(text, separator)) {
                        matched = true;
                        text.remove_prefix(separator.size());
                        break;
                    }
                }
            }
        }
        // Stops at the first character that is neither digit nor accepted separator. In "1.2.3"
        // that is the second point, and the leftover check below rejects the text.
        if (!matched) break;
    }
    // Digits on one side are enough: "5." and ".5" pass, "." does not.
    if (number.whole.empty() && number.fraction.empty()) FormatError(original, "a number");
    text.remove_prefix(ReadExponent(text, number.exponent));
    if (!text.empty()) FormatError(original, "a number");
    return ToFloat<T>(number, original);
}

} // namespace

bool ParseBoolean(std::string_view text) {
    std::string_view trimmed = Trim(text);
    if (EqualsIgnoringCase(trimmed, "True")) return true;
    if (EqualsIgnoringCase(trimmed, "False")) return false;
    FormatError(text, "True or False");
}

std::int32_t ParseInteger(std::string_view original, const Culture& culture) {
    std::string_view text = Trim(original);
    bool negative = false;
    if (StartsWith(text, culture.NegativeSign)) {
        negative = true;
        text.remove_prefix(culture.NegativeSign.size());
    } else if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
    }
    // The empty check is needed because std::all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) FormatError(original, "an integer");
    // Drops leading zeros but keeps the last digit, so "0007" becomes "7" and "000" becomes "0".
    // The length test below then counts significant digits.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // Eleven digits are already beyond any int32; no need to read further.
    if (text.size() > 11)
        throw std::out_of_range("'" + std::string(original.substr(0, 64)) + "' is too large for an integer");
    // At most eleven digits remain, which a long long holds, so this conversion can't overflow.
    long long magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The sign goes on before the range check, which lets -2147483648 through while 2147483648 is
    // refused.
    long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("'" + std::string(original.substr(0, 64)) + "' is too large for an integer");
    return static_cast<std::int32_t>(value);
}

namespace {

template <class T> T ParseInCulture(std::string_view text, const Culture& culture) {
    // The separators listed here are tried at each position, so one number may mix them.
    if (culture.GroupSeparator == "\xC2\xA0")
        return ParseFloatWith<T>(text, {culture.DecimalSeparator}, {culture.GroupSeparator, " ", "\xE2\x80\xAF"},
                                 culture.NegativeSign);
    return ParseFloatWith<T>(text, {culture.DecimalSeparator}, {culture.GroupSeparator}, culture.NegativeSign);
}

} // namespace

float ParseFloat(std::string_view text, const Culture& culture) {
    return ParseInCulture<float>(text, culture);
}

float ParseStoredFloat(std::string_view text) {
    // Without group separators, "1,5" and "1.5" both give 1.5, while "1,234.5" is refused because
    // its second mark is left over.
    return ParseFloatWith<float>(text, {".", ","}, {}, "-");
}

double ParseDouble(std::string_view text, const Culture& culture) {
    return ParseInCulture<double>(text, culture);
}

// Parsed directly as a double, so the digits are not first rounded to float.
double ParseStoredDouble(std::string_view text) {
    return ParseFloatWith<double>(text, {".", ","}, {}, "-");
}

} // namespace Quorlan::Tapstride::Config::NumberText
