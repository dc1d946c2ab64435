#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Quorlan::Tapstride::Config {

/// The number and date conventions of one culture: what the player expects to read
/// (1,234.5 or 1.234,5; 1/2/2021 or 02.01.2021). The table is our own, so texts look
/// the same on every machine whatever locales happen to be installed.
///
/// The current culture is taken once from the environment: TAPSTRIDE_CULTURE if set,
/// else LC_ALL, LC_NUMERIC, LANG (the first one that is set and not empty). Names are
/// read as "de-DE", "de_DE.UTF-8" or just "de"; "C", "POSIX" and unknown names give
/// the invariant culture.
struct Culture {
    std::string_view Name;             ///< "de-DE"; empty for the invariant culture
    std::string_view DecimalSeparator; ///< "." or ","
    std::string_view GroupSeparator;   ///< "," "." or a no-break space (UTF-8)
    std::string_view NegativeSign;
    std::string_view ShortDatePattern; ///< "dd.MM.yyyy" (d, dd, M, MM, yyyy)
    std::string_view LongTimePattern;  ///< "HH:mm:ss" or "h:mm:ss tt"
    std::string_view AMDesignator;
    std::string_view PMDesignator;

    static const Culture& Invariant();
    /// Every culture the game knows, the invariant one first.
    static std::span<const Culture> All();
    /// The culture of a name in any of the accepted spellings, or nullptr.
    static const Culture* Find(std::string_view name);
    /// The culture the environment asks for (see above).
    static const Culture& FromEnvironment();

    static const Culture& Current();
    /// Makes one of the cultures of All() current (settings screen, tests).
    static void Current(const Culture& culture);

    /// Makes a culture current for its lifetime and restores the previous one after.
    class Scope {
    public:
        explicit Scope(const Culture& culture);
        explicit Scope(std::string_view name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Culture* previous;
    };
};

} // namespace Quorlan::Tapstride::Config
