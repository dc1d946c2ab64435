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

    bool setInternalValue(const Value& value) override {
        if (const auto* text = std::get_if<std::string>(&value)) {
            Store(parse(*text));
            return true;
        }
        if (const auto* typed = std::get_if<T>(&value)) {
            Store(*typed);
            return true;
        }
        throw std::invalid_argument(Rejection(rejection));
    }

    [[nodiscard]] Value ParseStoredText(std::string_view text) const override { return parseStored(text); }

protected:
    /// `parse` reads texts given to the ConVar, `parseStored` texts read back from the
    /// database; `rejection` is the message for a value of another type, {0} the name.
    LocalConVar(std::string name, T defaultValue, bool isPrestige, bool canBeSaved, Parser parse, Parser parseStored,
                const char* rejection)
        : ConVar(std::move(name), defaultValue, isPrestige, canBeSaved), parse(parse), parseStored(parseStored),
          rejection(rejection) {}

    [[nodiscard]] T Held() const { return std::get<T>(getValue()); }

private:
    Parser parse;
    Parser parseStored;
    const char* rejection;
};

} // namespace Quorlan::Tapstride::Config
