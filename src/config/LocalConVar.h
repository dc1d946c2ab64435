#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "config/ConVar.h"

namespace Quorlan::Tapstride::Config {

/// What the bool, integer and float kinds share: a value of type T, taken as T or as a
/// text read by the kind's parser, anything else refused with the kind's message.
template <class T> class LocalConVar : public ConVar {
public:
    using Parser = T (*)(std::string_view text);

    bool tryParse(std::string_view text) override {
        try {
            Store(parse(text));
            return true;
        } catch (const std::invalid_argument&) {
            return false;
        } catch (const std::out_of_range&) {
            return false;
        }
    }

    bool setInternalValue(const Value& newValue) override {
        if (const auto* text = std::get_if<std::string>(&newValue)) {
            Store(parse(*text));
            return true;
        }
        if (const auto* typed = std::get_if<T>(&newValue)) {
            Store(*typed);
            return true;
        }
        throw std::invalid_argument(Rejection(rejection));
    }

    [[nodiscard]] Value ParseStoredText(std::string_view text) const override { return parseStored(text); }

protected:
    /// `parseGiven` reads texts given to the ConVar, `parseFromDatabase` texts read back from the
    /// database; `rejectionMessage` is the message for a value of another type, {0} the name.
    LocalConVar(std::string conVarName, T defaultValue, bool prestige, bool savable, Parser parseGiven,
                Parser parseFromDatabase, const char* rejectionMessage)
        : ConVar(std::move(conVarName), defaultValue, prestige, savable), parse(parseGiven),
          parseStored(parseFromDatabase), rejection(rejectionMessage) {}

    [[nodiscard]] T Held() const { return std::get<T>(getValue()); }

private:
    Parser parse;
    Parser parseStored;
    const char* rejection;
};

} // namespace Quorlan::Tapstride::Config
