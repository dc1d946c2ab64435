/*
 * Checks how culture names and environment variables resolve to entries of one shared culture
 * table, and how a scope switches the current culture and puts the earlier one back. Lookups hand
 * out pointers and references into that table, so several checks compare addresses rather than
 * contents. The process environment outlives a single test, so changes to it go through a helper
 * that undoes them.
 */
#include "config/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::Config {
namespace {

/// Sets or clears environment variables for one test and puts them back after.
class Environment {
public:
    ~Environment() {
        // An empty optional means the variable did not exist before, so it is removed rather than
        // set to an empty text.
        for (auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    void Set(const char* name, const char* value) {
        // Only the first change of a name is recorded. LC_ALL is set three times in one test, and
        // saving again on the third call would restore the test's own "pl_PL.UTF-8".
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

TEST(Culture, FindAcceptsTheUsualSpellings) {
    EXPECT_EQ(Culture::Find("de-DE")->Name, "de-DE");
    EXPECT_EQ(Culture::Find("de_DE.UTF-8")->Name, "de-DE");
    EXPECT_EQ(Culture::Find("pl_PL.utf8@euro")->Name, "pl-PL");
    EXPECT_EQ(Culture::Find("en_gb")->Name, "en-GB");
    EXPECT_EQ(Culture::Find("fr")->Name, "fr-FR");
    EXPECT_EQ(Culture::Find("en")->Name, "en-US");
    EXPECT_EQ(Culture::Find("C.UTF-8"), &Culture::Invariant());
    EXPECT_EQ(Culture::Find("POSIX"), &Culture::Invariant());
    EXPECT_EQ(Culture::Find("nl_NL"), nullptr);
    EXPECT_EQ(Culture::Find("e"), nullptr);
}

TEST(Culture, TheEnvironmentChoosesForcedFirstThenTheLocaleVariables) {
    Environment environment;
    environment.Set("TAPSTRIDE_CULTURE", nullptr);
    environment.Set("LC_ALL", nullptr);
    environment.Set("LC_NUMERIC", "de_DE.UTF-8");
    environment.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().Name, "de-DE");

    environment.Set("LC_ALL", "pl_PL.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment().Name, "pl-PL");

    environment.Set("LC_ALL", ""); // set but empty counts as not set
    environment.Set("LC_NUMERIC", nullptr);
    EXPECT_EQ(Culture::FromEnvironment().Name, "fr-FR");

    environment.Set("TAPSTRIDE_CULTURE", "en-GB");
    EXPECT_EQ(Culture::FromEnvironment().Name, "en-GB");

    environment.Set("TAPSTRIDE_CULTURE", nullptr);
    // A locale missing from the table falls back to the invariant culture instead of failing.
    environment.Set("LANG", "nl_NL.UTF-8");
    EXPECT_EQ(&Culture::FromEnvironment(), &Culture::Invariant());
    environment.Set("LANG", nullptr);
    EXPECT_EQ(&Culture::FromEnvironment(), &Culture::Invariant());
}

TEST(Culture, ScopesRestoreThePreviousCulture) {
    Culture::Scope outer("de-DE");
    {
        Culture::Scope inner("en-US");
        EXPECT_EQ(Culture::Current().DecimalSeparator, ".");
    }
    EXPECT_EQ(Culture::Current().DecimalSeparator, ",");
    EXPECT_THROW(Culture::Scope("xx-YY"), std::invalid_argument);
    // The copy has the same contents but another address, and that is enough for it to be refused.
    Culture copy = Culture::Invariant();
    EXPECT_THROW(Culture::Current(copy), std::invalid_argument); // only the table's cultures
}

} // namespace
} // namespace Quorlan::Tapstride::Config
