/*
 * Turns a Value into text through one shared visitor. DisplayText and StoredText differ only in
 * the culture and in the two formatters they pass for float and double; flags and strings come out
 * the same from both.
 */
#include "config/ConVarValue.h"

#include "config/Format.h"

namespace Quorlan::Tapstride::Config {

namespace {

// The visitor keeps references to the culture and the formatters, which is sound because it lives
// only for the std::visit call.
template <class FloatText, class DoubleText>
std::string TextOf(const Value& value, const Culture& culture, FloatText floatText, DoubleText doubleText) {
    struct Visitor {
        const Culture& culture;
        FloatText& floatText;
        DoubleText& doubleText;
        // A Value that holds nothing becomes the empty text.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int32_t i) const { return Format::Integer(i, culture); }
        std::string operator()(float f) const { return floatText(f, culture); }
        std::string operator()(double d) const { return doubleText(d, culture); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{culture, floatText, doubleText}, value);
}

} // namespace

std::string DisplayText(const Value& value, const Culture& culture) {
    return TextOf(
        value, culture, [](float f, const Culture& c) { return Format::General(f, c); },
        [](double d, const Culture& c) { return Format::General(d, 15, c); });
}

// The culture is fixed here rather than taken from the caller, so a save does not depend on the
// player's language.
std::string StoredText(const Value& value) {
    return TextOf(
        value, Culture::Invariant(), [](float f, const Culture& c) { return Format::RoundTrip(f, c); },
        [](double d, const Culture& c) { return Format::RoundTrip(d, c); });
}

} // namespace Quorlan::Tapstride::Config
