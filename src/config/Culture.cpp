/*
 * Maps culture names and environment variables to rows of a constant table and remembers which row
 * is current. Lookups hand out pointers or references into that table, so they stay valid for the
 * whole run and can be compared by address. The environment is read when Current() is first
 * needed; later calls reuse the stored pointer.
 */
#include "config/Culture.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "config/TextScan.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Config {

namespace {

// U+00A0 rather than U+202F: every font the game ships has a glyph for it.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

// Row order matters: Invariant() returns the first row, and a bare language takes its first match,
// so "en" gives en-US rather than en-GB.
constexpr std::array<Culture, 6> Cultures{{
    {"", ".", ",", "-", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"},
    {"en-US", ".", ",", "-", "M/d/yyyy", "h:mm:ss tt", "AM", "PM"},
    {"en-GB", ".", ",", "-", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"},
    {"de-DE", ",", ".", "-", "dd.MM.yyyy", "HH:mm:ss", "", ""},
    {"fr-FR", ",", NoBreakSpace, "-", "dd/MM/yyyy", "HH:mm:ss", "", ""},
    {"pl-PL", ",", NoBreakSpace, "-", "dd.MM.yyyy", "HH:mm:ss", "", ""},
}};

using TextScan::EqualsIgnoringCase;

/// "de_DE.UTF-8@euro" -> "de-DE"
std::string Normalise(std::string_view name) {
    auto end = name.find_first_of(".@");
    std::string result(name.substr(0, end));
    for (char& c : result)
        if (c == '_') c = '-';
    return result;
}

const char* EnvironmentValue(const char* variable) {
    const char* value = std::getenv(variable);
    return (value && *value) ? value : nullptr;
}

// Null until a culture is first asked for or set; after that it points into Cultures.
const Culture* current = nullptr;

} // namespace

const Culture& Culture::Invariant() {
    return Cultures[0];
}

std::span<const Culture> Culture::All() {
    return Cultures;
}

const Culture* Culture::Find(std::string_view name) {
    std::string wanted = Normalise(name);
    // The encoding suffix is already cut off, so "C.UTF-8" is compared here as "C".
    if (wanted.empty() || EqualsIgnoringCase(wanted, "C") || EqualsIgnoringCase(wanted, "POSIX") ||
        EqualsIgnoringCase(wanted, "invariant"))
        return &Invariant();
    for (const Culture& culture : Cultures)
        if (!culture.Name.empty() && EqualsIgnoringCase(culture.Name, wanted)) return &culture;
    // A bare language picks the first culture of that language in the table.
    if (wanted.find('-') == std::string::npos)
        for (const Culture& culture : Cultures)
            if (culture.Name.size() > wanted.size() && culture.Name[wanted.size()] == '-' &&
                EqualsIgnoringCase(culture.Name.substr(0, wanted.size()), wanted))
                return &culture;
    // An unlisted region ends here: "de-AT" contains a '-', so it does not fall back to de-DE.
    return nullptr;
}

const Culture& Culture::FromEnvironment() {
    if (const char* forced = EnvironmentValue("TAPSTRIDE_CULTURE")) {
        if (const Culture* culture = Find(forced)) return *culture;
        Engine::Log::Warning(std::string("TAPSTRIDE_CULTURE names an unknown culture, using the invariant one: ") +
                             forced);
        return Invariant();
    }
    // The first non-empty variable decides alone: with LC_ALL=ja_JP and LANG=de_DE the result is
    // invariant.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* value = EnvironmentValue(variable)) {
            const Culture* culture = Find(value);
            return culture ? *culture : Invariant();
        }
    }
    return Invariant();
}

const Culture& Culture::Current() {
    if (!current) current = &FromEnvironment();
    return *current;
}

void Culture::Current(const Culture& culture) {
    // Compares addresses, not contents, so a copy of a row is refused and current cannot point at
    // a temporary.
    for (const Culture& known : Cultures) {
        if (&known == &culture) {
            current = &known;
            return;
        }
    }
    throw std::invalid_argument("only the cultures of Culture::All() can be made current");
}

// Asking for Current() first means previous is not null, even if no culture was in use yet.
Culture::Scope::Scope(const Culture& culture) : previous(&Current()) {
    Current(culture);
}

Culture::Scope::Scope(std::string_view name) : previous(&Current()) {
    const Culture* culture = Find(name);
    if (!culture) throw std::invalid_argument("unknown culture: " + std::string(name));
    Current(*culture);
}

// Nested scopes must end in reverse order of creation, or an outer culture is restored too early.
Culture::Scope::~Scope() {
    current = previous;
}

} // namespace Quorlan::Tapstride::Config
