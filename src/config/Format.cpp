/*
 * Turns numbers into text and fills text patterns. std::to_chars produces the digits independently
 * of the C locale; LocaliseFixed then adds separators for fixed notation, while SplitScientific
 * and LayOutGeneral rebuild the general form. Text parses each item of a pattern and passes its
 * argument through FormatArgument to the same public functions the screens call directly. Nothing
 * is kept between calls, and bad precisions or patterns raise std::invalid_argument.
 */
#include "config/Format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace Quorlan::Tapstride::Config::Format {

namespace {

// Large enough for any double in fixed notation with the largest precision we allow.
constexpr int MaximumDecimals = 100;
// The largest double has 309 whole digits; with a sign, a point and 100 decimals that makes 411
// characters. The to_chars results are used without an error check on the strength of this, so
// raising MaximumDecimals may require a larger buffer.
constexpr std::size_t BufferSize = 512;

// These texts are the same in every culture. Callers come here before formatting because the
// layout code expects digits.
std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

void CheckDecimals(int decimals) {
    if (decimals < 0 || decimals > MaximumDecimals)
        throw std::invalid_argument("number of decimals out of range: " + std::to_string(decimals));
}

/// Digits and decimal exponent of a number in scientific form: 1.234568e+08 -> "1234568", 8.
struct Scientific {
    bool negative = false;
    // Without the point and, after SplitScientific, without trailing zeros, but with at least one
    // digit.
    std::string digits;
    // The power of ten of the first digit: 0.00025 is "25" with exponent -4.
    int exponent = 0;
};

// Expects the output of to_chars in scientific form: "-1.50e-05" becomes negative, "15" and -5.
Scientific SplitScientific(std::string_view text) {
    Scientific result;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        result.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') result.digits += text[i];
    // from_chars does not accept a leading '+', so it is skipped; a '-' is left for it to read.
    if (i < text.size())
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), result.exponent);
    // Trailing zeros add nothing, since the exponent fixes the position of the first digit. One
    // digit stays so that zero keeps its "0" and digits[0] exists.
    while (result.digits.size() > 1 && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

/// The general layout: plain digits for exponents -5 < e < threshold, else d.dddE+XX.
std::string LayOutGeneral(const Scientific& number, int threshold, const Culture& culture) {
    std::string text;
    if (number.negative) text += culture.NegativeSign;
    const std::string& digits = number.digits;
    int exponent = number.exponent;
    // With threshold 7, 1234567 (exponent 6) stays plain and 10000000 (exponent 7) becomes
    // "1E+07". At the small end 0.0001 stays plain and 0.00001 becomes "1E-05".
    if (exponent >= threshold || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += culture.DecimalSeparator;
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        // The exponent has at least two digits: 8 is written "08", 100 stays "100".
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        text += '0';
        text += culture.DecimalSeparator;
        // For "25" with exponent -4 this adds three zeros, giving "0.00025".
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        auto wholeCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeCount) {
            text += digits;
            // Puts back zeros that were stripped from the whole part: "25" with exponent 2 has
            // three whole digits and becomes "250".
            text.append(wholeCount - digits.size(), '0');
        } else {
            text.append(digits, 0, wholeCount);
            text += culture.DecimalSeparator;
            text.append(digits, wholeCount);
        }
    }
    return text;
}

/// Fixed notation with the culture's separators; groups of three when asked.
std::string LocaliseFixed(std::string_view plain, bool grouped, const Culture& culture) {
    bool negative = !plain.empty() && plain[0] == '-';
    if (negative) plain.remove_prefix(1);
    auto point = plain.find('.');
    std::string_view whole = plain.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : plain.substr(point + 1);
    // Tells whether rounding left only zeros: -0.004 with two decimals arrives as "-0.00" and must
    // print as "0.00".
    bool allZero = whole.find_first_not_of('0') == std::string_view::npos &&
                   fraction.find_first_not_of('0') == std::string_view::npos;

    std::string text;
    if (negative && !allZero) text += culture.NegativeSign;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come, so groups line up from the right: in "1234567"
        // separators go in where six and three digits remain.
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0) text += culture.GroupSeparator;
        text += whole[i];
    }
    if (!fraction.empty()) {
        text += culture.DecimalSeparator;
        text += fraction;
    }
    return text;
}

std::string FixedText(double value, int decimals, bool grouped, const Culture& culture) {
    // Checked before the finite test, so a bad precision throws for NaN as well.
    CheckDecimals(decimals);
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[BufferSize];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return LocaliseFixed(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), grouped, culture);
}

std::string Plain(std::int64_t value, int minimumDigits, const Culture& culture) {
    // Through unsigned so that the most negative value has a magnitude too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string text;
    if (value < 0) text += culture.NegativeSign;
    // The sign does not count towards the width: -5 with two digits is "-05". A negative minimum,
    // as when D has no precision, adds no padding.
    if (static_cast<int>(digits.size()) < minimumDigits)
        text.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    return text + digits;
}

struct ItemFormat {
    char kind = 0; // 0, 'D', 'N', 'F' or 'G'
    // -1 means no precision was given; FormatArgument then picks the default for the kind.
    int precision = -1;
};

ItemFormat ParseItemFormat(std::string_view format) {
    ItemFormat item;
    if (format.empty()) return item;
    char kind = format[0];
    if (kind >= 'a' && kind <= 'z') kind = static_cast<char>(kind - 'a' + 'A');
    if (kind != 'D' && kind != 'N' && kind != 'F' && kind != 'G')
        throw std::invalid_argument("unsupported number format: " + std::string(format));
    item.kind = kind;
    if (format.size() > 1) {
        auto digits = format.substr(1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), item.precision);
        // The number must use up the rest of the format, so "N2x" is refused.
        if (error != std::errc{} || end != digits.data() + digits.size() || item.precision > MaximumDecimals)
            throw std::invalid_argument("bad precision in number format: " + std::string(format));
    }
    return item;
}

std::string FormatArgument(const Argument::Value& value, ItemFormat format, const Culture& culture) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        switch (format.kind) {
        case 'D': return Plain(*integer, format.precision, culture);
        case 'N': return Number(static_cast<double>(*integer), format.precision < 0 ? 2 : format.precision, culture);
        case 'F': return Fixed(static_cast<double>(*integer), format.precision < 0 ? 2 : format.precision, culture);
        // G and a missing format both print an integer in plain digits, whatever the precision.
        default: return Plain(*integer, 0, culture);
        }
    }
    bool isFloat = std::holds_alternative<float>(value);
    // Text and integers have returned by now, so a value that is not a float must be a double.
    double number = isFloat ? static_cast<double>(std::get<float>(value)) : std::get<double>(value);
    switch (format.kind) {
    case 'D': throw std::invalid_argument("format D needs an integer");
    case 'N': return Number(number, format.precision < 0 ? 2 : format.precision, culture);
    case 'F': return Fixed(number, format.precision < 0 ? 2 : format.precision, culture);
    default:
        // "G0" is treated like "G": the type decides, 7 digits for a float and 15 for a double.
        if (format.precision > 0) return General(number, format.precision, culture);
        return isFloat ? General(std::get<float>(value), culture) : General(number, 15, culture);
    }
}

} // namespace

std::string Number(double value, int decimals, const Culture& culture) {
    return FixedText(value, decimals, true, culture);
}

std::string Fixed(double value, int decimals, const Culture& culture) {
    return FixedText(value, decimals, false, culture);
}

std::string DecimalNumber(double value, int exactDecimals, int decimals, const Culture& culture) {
    CheckDecimals(exactDecimals);
    CheckDecimals(decimals);
    if (!std::isfinite(value)) return NonFinite(value);
    // Nothing has to be dropped here. Past this line exactDecimals is at least 1, so the text
    // below contains a point and at least one dropped digit.
    if (decimals >= exactDecimals) return FixedText(value, decimals, true, culture);
    char buffer[BufferSize];
    auto written = std::to_chars(buffer + 1, buffer + sizeof buffer, value, std::chars_format::fixed, exactDecimals);
    // A leading zero leaves room for a carry out of the top digit (9.96 -> 10.0).
    buffer[0] = '0';
    std::string plain(buffer, static_cast<std::size_t>(written.ptr - buffer));
    // The sign sits behind the spare zero, as in "0-9.96". It is taken out so that rounding works
    // on the magnitude alone, and put back at the end.
    bool negative = plain[1] == '-';
    if (negative) plain.erase(1, 1);
    const std::size_t point = plain.find('.');
    const std::size_t keep = point + 1 + static_cast<std::size_t>(decimals); // first dropped digit
    const std::string dropped = plain.substr(keep);
    // With no decimals the point goes too, so the last character is a digit in either case. For
    // 1.15 with one decimal, "01.15" is cut to "01.1" and "5" is dropped.
    plain.erase(decimals == 0 ? point : keep);
    // A 5 is more than half only if a non-zero digit follows; "5" and "500" are exact halves.
    const bool aboveHalf =
        dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    const char last = plain.back();
    // An exact half goes up only from an odd digit: 1.15 becomes "1.2" because its last kept digit
    // is 1, and 1.25 also becomes "1.2" because 2 is even.
    if (aboveHalf || (half && (last - '0') % 2 == 1)) {
        // Adds one from the right, stepping over the point and turning nines into zeros. For 9.96,
        // "09.9" becomes "10.0"; the spare zero stops the carry at the latest.
        for (std::size_t i = plain.size(); i-- > 0;) {
            if (plain[i] == '.') continue;
            if (plain[i] != '9') {
                ++plain[i];
                break;
            }
            plain[i] = '0';
        }
    }
    // Removes the spare zero if no carry reached it: "09.5" becomes "9.5", and "00.5" keeps its
    // one whole zero.
    if (plain.size() > 1 && plain[0] == '0' && plain[1] != '.') plain.erase(0, 1);
    if (negative) plain.insert(0, 1, '-');
    return LocaliseFixed(plain, true, culture);
}

std::string Digits(std::int64_t value, int minimumDigits, const Culture& culture) {
    return Plain(value, minimumDigits, culture);
}

std::string Integer(std::int64_t value, const Culture& culture) {
    return Plain(value, 0, culture);
}

std::string General(float value, const Culture& culture) {
    // Widening to double is exact, so the rounding to seven digits still starts from the float's
    // own value.
    return General(static_cast<double>(value), 7, culture);
}

std::string General(double value, int significantDigits, const Culture& culture) {
    if (significantDigits < 1 || significantDigits > MaximumDecimals)
        throw std::invalid_argument("significant digits out of range: " + std::to_string(significantDigits));
    if (!std::isfinite(value)) return NonFinite(value);
    // Also catches negative zero, which compares equal to 0, so no sign is printed.
    if (value == 0) return "0";
    char buffer[BufferSize];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    auto number = SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    return LayOutGeneral(number, significantDigits, culture);
}

std::string RoundTrip(float value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back to this type. The
    // value must stay a float here: widened to double, 0.1f would need many more digits.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    auto number = SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    // Same switch to the exponent form as General(float), so most values print alike.
    return LayOutGeneral(number, 7, culture);
}

std::string RoundTrip(double value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // The threshold of 7 below affects only the layout, not the digits: 12345678.25 becomes
    // "1.234567825E+07" in full.
    auto number = SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    // The float's layout, so a balance saved as a float before reads the same way now.
    return LayOutGeneral(number, 7, culture);
}

std::string WholeDigits(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // The invariant culture and no grouping keep separators out. Halves go to even, so 0.5 gives
    // "0" and therefore an empty text, while 1.5 gives "2".
    std::string text = FixedText(value, 0, false, Culture::Invariant());
    return text == "0" ? std::string() : text;
}

double RoundHalfEven(double value, int decimals) {
    CheckDecimals(decimals);
    if (!std::isfinite(value)) return value;
    // Beyond 2^52 every double is already whole; scaling would only lose it.
    if (std::fabs(value) >= 4503599627370496.0) return value;
    double scale = std::pow(10.0, decimals);
    // Moves the wanted decimals in front of the point, rounds to a whole number and scales back:
    // 0.125 with two decimals becomes 12.5, then 12, then 0.12.
    double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return std::nearbyint(scaled) / scale; // the default rounding mode sends halves to even
}

std::string Text(std::string_view pattern, std::initializer_list<Argument> arguments, const Culture& culture) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // The closing brace of an item is skipped together with the item, so a '}' seen here is
        // either doubled or unmatched.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                text += '}';
                ++i;
                continue;
            }
            throw std::invalid_argument("unmatched '}' in text pattern: " + std::string(pattern));
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            text += '{';
            ++i;
            continue;
        }
        auto close = pattern.find('}', i);
        if (close == std::string_view::npos)
            throw std::invalid_argument("unmatched '{' in text pattern: " + std::string(pattern));
        // For "{1:D2}" the item is "1:D2", split into the index "1" and the format "D2". With the
        // argument 5 it prints "05".
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        auto colon = item.find(':');
        std::string_view indexText = item.substr(0, colon);
        std::size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be digits only, so "{}", "{ 0}" and "{-1}" are refused.
        if (indexText.empty() || error != std::errc{} || end != indexText.data() + indexText.size())
            throw std::invalid_argument("bad item in text pattern: " + std::string(pattern));
        // The access to the arguments below is unchecked, so the index has to be tested first.
        // Arguments may be used repeatedly or not at all.
        if (index >= arguments.size())
            throw std::invalid_argument("text pattern refers to a missing argument: " + std::string(pattern));
        ItemFormat format =
            ParseItemFormat(colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1));
        text += FormatArgument(arguments.begin()[index].Get(), format, culture);
        // Continues at the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return text;
}

} // namespace Quorlan::Tapstride::Config::Format
