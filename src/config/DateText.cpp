/*
 * Writes and reads dates by walking a culture's pattern as runs of equal letters, so one pattern
 * string drives both directions. Parse tries the ISO order first and the culture's short date
 * second, each with its own Reader, which drops text from the front as pieces match. ReadDate
 * takes the date, then Finish handles the optional time, rejects leftovers and checks the ranges.
 */
#include "config/DateText.h"

#include <cstdio>

#include "config/Format.h"
#include "config/TextScan.h"

namespace Quorlan::Tapstride::Config::DateText {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The run length becomes the minimum number of digits: for day 2, "d" gives "2" and "dd" gives
// "02". Letters without a case are copied as separators.
std::string FormatPattern(std::string_view pattern, const LocalDateTime& moment, const Culture& culture) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        int width = static_cast<int>(run);
        switch (c) {
        case 'd': text += Format::Digits(moment.Day, width); break;
        case 'M': text += Format::Digits(moment.Month, width); break;
        case 'y': text += Format::Digits(moment.Year, width); break;
        case 'H': text += Format::Digits(moment.Hour, width); break;
        // Midnight and noon both read 12 on a twelve-hour clock; 15 becomes 3.
        case 'h': text += Format::Digits(moment.Hour % 12 == 0 ? 12 : moment.Hour % 12, width); break;
        case 'm': text += Format::Digits(moment.Minute, width); break;
        case 's': text += Format::Digits(moment.Second, width); break;
        case 't': text += moment.Hour < 12 ? culture.AMDesignator : culture.PMDesignator; break;
        default: text.append(run, c); break;
        }
        i += run;
    }
    return text;
}

/// Reads the text from the front, one piece at a time.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit Reader(std::string_view text) : rest(text) {}

    bool Done() const { return rest.empty(); }

    // Accepts one to maximumDigits digits and fails if another digit follows: "123" with a maximum
    // of 2 is refused instead of leaving "3" behind. The value is overwritten even on failure.
    bool Number(int maximumDigits, int& value) {
        int digits = 0;
        value = 0;
        while (digits < maximumDigits && !rest.empty() && IsDigit(rest[0])) {
            value = value * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
            ++digits;
        }
        return digits > 0 && (rest.empty() || !IsDigit(rest[0]));
    }

    // Consumes nothing on a mismatch, so callers can also use it to probe for an optional
    // character.
    bool Literal(char c) {
        if (rest.empty() || rest[0] != c) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool White() {
        if (rest.empty() || !IsWhite(rest[0])) return false;
        while (!rest.empty() && IsWhite(rest[0]))
            rest.remove_prefix(1);
        return true;
    }

    // An empty word counts as no match; otherwise a culture without designators would accept one
    // everywhere.
    bool Word(std::string_view word) {
        if (word.empty() || rest.size() < word.size()) return false;
        if (!TextScan::EqualsIgnoringCase(rest.substr(0, word.size()), word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

private:
    std::string_view rest;
};

// Run lengths do not set the number of digits here, so "2.1.2021" is read by "dd.MM.yyyy" too.
bool ReadDate(Reader& reader, std::string_view pattern, LocalDateTime& moment) {
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        bool ok = true;
        switch (c) {
        case 'd': ok = reader.Number(2, moment.Day); break;
        case 'M': ok = reader.Number(2, moment.Month); break;
        case 'y': ok = reader.Number(4, moment.Year); break;
        default:
            for (std::size_t k = 0; k < run && ok; ++k)
                ok = reader.Literal(c);
            break;
        }
        if (!ok) return false;
        i += run;
    }
    return true;
}

/// H:mm or H:mm:ss, then an AM/PM designator if the culture has one.
bool ReadTime(Reader& reader, const Culture& culture, LocalDateTime& moment) {
    if (!reader.Number(2, moment.Hour) || !reader.Literal(':') || !reader.Number(2, moment.Minute)) return false;
    // Seconds are optional, but a second colon commits to them: "3:04:" fails.
    if (reader.Literal(':') && !reader.Number(2, moment.Second)) return false;
    reader.White();
    // Without a designator the hour stands as read, so "15:04" is accepted in en-US as well.
    if (reader.Done()) return true;
    bool pm = reader.Word(culture.PMDesignator);
    if (!pm && !reader.Word(culture.AMDesignator)) return false;
    if (moment.Hour < 1 || moment.Hour > 12) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    moment.Hour = moment.Hour % 12 + (pm ? 12 : 0);
    return true;
}

std::optional<LocalDateTime> Finish(Reader& reader, const Culture& culture, LocalDateTime moment, bool iso) {
    if (!reader.Done()) {
        bool separated = reader.White() || (iso && reader.Literal('T'));
        if (!separated || !ReadTime(reader, culture, moment)) return std::nullopt;
    }
    reader.White();
    // The readers check only digit counts, so a month of 99 gets this far and is left to IsValid.
    if (!reader.Done() || !moment.IsValid()) return std::nullopt;
    return moment;
}

} // namespace

std::string IsoDate(const LocalDateTime& moment) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", moment.Year, moment.Month, moment.Day);
    return text;
}

std::string ShortDate(const LocalDateTime& moment, const Culture& culture) {
    return FormatPattern(culture.ShortDatePattern, moment, culture);
}

std::string GeneralDateTime(const LocalDateTime& moment, const Culture& culture) {
    return ShortDate(moment, culture) + " " + FormatPattern(culture.LongTimePattern, moment, culture);
}

std::optional<LocalDateTime> Parse(std::string_view text, const Culture& culture) {
    text = TextScan::Trim(text);
    {
        Reader reader(text);
        LocalDateTime moment;
        // Once the ISO date matches, the outcome is final. "01/02/2021" fails at the first '/',
        // after the reader has moved and the year was written, hence the fresh reader and moment
        // below.
        if (ReadDate(reader, "yyyy-MM-dd", moment)) return Finish(reader, culture, moment, true);
    }
    Reader reader(text);
    LocalDateTime moment;
    if (!ReadDate(reader, culture.ShortDatePattern, moment)) return std::nullopt;
    return Finish(reader, culture, moment, false);
}

} // namespace Quorlan::Tapstride::Config::DateText
