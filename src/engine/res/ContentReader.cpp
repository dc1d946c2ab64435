/*
 * Looks up fields of one JSON node and throws a ContentError carrying the location of whatever
 * does not fit. A lookup goes through Find, which answers null for an absent field, or through At,
 * which throws. Two strings make up the location: where names the file and list entry, and prefix
 * holds the dotted path of nested objects below it. Object extends prefix, while EntriesOf folds
 * the path into where and gives its readers an empty prefix.
 */
#include "engine/res/ContentReader.h"

#include <cmath>

namespace Quorlan::Tapstride::Engine {

ContentReader::ContentReader(const nlohmann::json& source, std::string readFrom)
    : ContentReader(source, std::move(readFrom), std::string()) {}

ContentReader::ContentReader(const nlohmann::json& source, std::string readFrom, std::string fieldPrefix)
    : node(&source), where(std::move(readFrom)), prefix(std::move(fieldPrefix)) {}

bool ContentReader::Has(std::string_view field) const {
    const nlohmann::json* value = Find(field);
    return value != nullptr && !value->is_null();
}

ContentReader ContentReader::Object(std::string_view field) const {
    const nlohmann::json& value = At(field, "an object");
    if (!value.is_object()) {
        Fail(field, "expected an object");
    }
    // The prefix ends in a dot so that FieldName only has to append: "cost" read under "price" is
    // reported as "price.cost".
    return ContentReader(value, where, FieldName(field) + ".");
}

std::vector<ContentReader> ContentReader::Entries(std::string_view field) const {
    const nlohmann::json& value = At(field, "a list");
    if (!value.is_array()) {
        Fail(field, "expected a list");
    }
    return EntriesOf(value, where + ": field '" + FieldName(field) + "'");
}

std::vector<ContentReader> ContentReader::Entries() const {
    if (!node->is_array()) {
        // A nested reader names its own path without the trailing dot, so prefix "shop.items."
        // gives field 'shop.items'. With no prefix the node itself is at fault.
        Fail(prefix.empty() ? "expected a list" : "field '" + prefix.substr(0, prefix.size() - 1) + "': expected a list");
    }
    return EntriesOf(*node, where);
}

std::vector<ContentReader> ContentReader::EntriesOf(const nlohmann::json& list, const std::string& listWhere) const {
    std::vector<ContentReader> entries;
    entries.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const nlohmann::json& element = list[index];
        std::string entryWhere = listWhere + ": entry " + std::to_string(index);
        if (element.is_object()) {
            // The first of these fields that holds text labels the entry. A numeric id is passed
            // over: {"id": 7, "name": "Lace"} at index 2 reads "entry 2 (Lace)".
            for (const char* idField : {"id", "key", "name"}) {
                auto id = element.find(idField);
                if (id != element.end() && id->is_string()) {
                    entryWhere += " (" + id->get<std::string>() + ")";
                    break;
                }
            }
        }
        entries.push_back(ContentReader(element, std::move(entryWhere)));
    }
    return entries;
}

void ContentReader::Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(where + ": field '" + FieldName(field) + "': " + std::string(problem));
}

void ContentReader::Fail(std::string_view problem) const {
    throw ContentError(where + ": " + std::string(problem));
}

const nlohmann::json* ContentReader::Find(std::string_view field) const {
    // A node of another kind has no fields, so Has is false and Optional gives its fallback. At
    // checks the kind itself first, to report that instead of a missing field.
    if (!node->is_object()) {
        return nullptr;
    }
    auto found = node->find(field);
    return found == node->end() ? nullptr : &*found;
}

const nlohmann::json& ContentReader::At(std::string_view field, std::string_view expectation) const {
    if (!node->is_object()) {
        Fail(prefix.empty() ? std::string("expected an object with a field '") + std::string(field) + "'"
                            : "field '" + prefix.substr(0, prefix.size() - 1) + "': expected an object");
    }
    const nlohmann::json* value = Find(field);
    if (value == nullptr || value->is_null()) {
        Fail(field, "missing; expected " + std::string(expectation));
    }
    return *value;
}

std::string ContentReader::FieldName(std::string_view field) const {
    return prefix + std::string(field);
}

std::optional<std::int64_t> ContentReader::WholeNumber(const nlohmann::json& value, double min, double max) {
    std::int64_t whole = 0;
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the int64 maximum must be rejected before the cast.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        whole = static_cast<std::int64_t>(number);
    } else if (value.is_number_integer()) {
        whole = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        double number = value.get<double>();
        // 2^63 itself does not fit an int64, hence the strict upper bound.
        if (!std::isfinite(number) || std::floor(number) != number || number < -9223372036854775808.0 ||
            number >= 9223372036854775808.0) {
            return std::nullopt;
        }
        whole = static_cast<std::int64_t>(number);
    } else {
        return std::nullopt;
    }
    // The caller's range is checked last: 3000000000 fits an int64 but is refused for a 32-bit
    // int, whose maximum is 2147483647. The int64 maximum rounds up to 2^63 as a double, so no
    // int64 is refused by its own type's bounds.
    auto asDouble = static_cast<double>(whole);
    if (asDouble < min || asDouble > max) {
        return std::nullopt;
    }
    return whole;
}

} // namespace Quorlan::Tapstride::Engine
