#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/Culture.h"
#include "config/LocalDateTime.h"

namespace Quorlan::Tapstride::Config {

/// Dates as the player reads them, and back. The texts are what "first_open",
/// "dailyreward_lasttaken" and "rate_app_date" hold.
namespace DateText {

/// The culture's short date: "1/2/2021" (en-US), "02.01.2021" (de-DE).
std::string ShortDate(const LocalDateTime& moment, const Culture& culture = Culture::Current());
/// Short date, a blank, long time: "1/2/2021 3:04:05 PM", "02.01.2021 15:04:05".
std::string GeneralDateTime(const LocalDateTime& moment, const Culture& culture = Culture::Current());

/// The date alone in the ISO form, "2021-01-02": what the game stores for dates it reads back later, since
/// Parse reads it in every culture and a change of language can then never swap day and month.
std::string IsoDate(const LocalDateTime& moment);

/// Reads a short date, optionally followed by a time (H:mm or H:mm:ss, with the AM/PM
/// designator where the culture has one), in the culture's order of day, month and
/// year; also the ISO forms 2021-01-02 and 2021-01-02T15:04:05. A missing time is
/// midnight. Empty when the text is not a real date: any bytes are safe to pass.
std::optional<LocalDateTime> Parse(std::string_view text, const Culture& culture = Culture::Current());

} // namespace DateText
} // namespace Quorlan::Tapstride::Config
