#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/res/ContentError.h"

namespace Quorlan::Tapstride::Engine {

/// Reads fields of one JSON object of a content file and turns every mistake into a ContentError that says
/// where it is and what was expected:
///
///     ContentReader file(Resources::LoadJson("Shop/objects"), "Shop/objects.json");
///     for (const ContentReader& entry : file.Entries("objects")) {
///         float cost = entry.Require<float>("cost", "a positive number", [](float v) { return v > 0; });
///         std::string id = entry.Require<std::string>("id");
///     }
///
/// Supported value types: bool, int, std::int64_t, float, double, std::string and nlohmann::json (any value).
/// The reader refers to the JSON it was given; keep that alive while reading (Resources keeps what it loaded).
class ContentReader {
public:
    /// `readFrom` names the node for messages: the file ("Shop/objects.json"), or a file and an entry.
    ContentReader(const nlohmann::json& source, std::string readFrom);

    [[nodiscard]] const nlohmann::json& Node() const { return *node; }
    [[nodiscard]] const std::string& Where() const { return where; }
    [[nodiscard]] bool Has(std::string_view field) const;

    /// The field's value; fails when the node is not an object, the field is missing, or it has another type.
    template <class T>
    [[nodiscard]] T Require(std::string_view field) const {
        return Convert<T>(field, At(field, Describe<T>()), Describe<T>());
    }

    /// As Require, and the value must also pass `accept`; `expectation` says what passes ("a positive number").
    template <class T, class Predicate>
    [[nodiscard]] T Require(std::string_view field, std::string_view expectation, Predicate accept) const {
        T value = Convert<T>(field, At(field, expectation), expectation);
        if (!accept(value)) {
            Fail(field, "expected " + std::string(expectation));
        }
        return value;
    }

    /// The field's value, or `fallback` when it is missing or null; a value of another type still fails.
    template <class T>
    [[nodiscard]] T Optional(std::string_view field, T fallback) const {
        const nlohmann::json* value = Find(field);
        if (value == nullptr || value->is_null()) {
            return fallback;
        }
        return Convert<T>(field, *value, Describe<T>());
    }

    /// A nested object; its own fields are reported as "outer.inner".
    [[nodiscard]] ContentReader Object(std::string_view field) const;

    /// The elements of a list field, each read as an entry: messages name "entry <index> (<id>)", the index
    /// counted from 0 as in the file and the id taken from the element's "id", "key" or "name" text if it has one.
    [[nodiscard]] std::vector<ContentReader> Entries(std::string_view field) const;
    /// The same for a node that is itself a list (a file whose top level is an array).
    [[nodiscard]] std::vector<ContentReader> Entries() const;

    /// Throws a ContentError about this field: "<where>: field '<field>': <problem>".
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    /// Throws a ContentError about the node as a whole: "<where>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ContentReader(const nlohmann::json& source, std::string readFrom, std::string fieldPrefix);

    [[nodiscard]] const nlohmann::json* Find(std::string_view field) const;
    [[nodiscard]] const nlohmann::json& At(std::string_view field, std::string_view expectation) const;
    [[nodiscard]] std::vector<ContentReader> EntriesOf(const nlohmann::json& list, const std::string& listWhere) const;
    [[nodiscard]] std::string FieldName(std::string_view field) const;

    template <class T>
    static std::string_view Describe() {
        if constexpr (std::is_same_v<T, bool>) {
            return "true or false";
        } else if constexpr (std::is_integral_v<T>) {
            return "a whole number";
        } else if constexpr (std::is_floating_point_v<T>) {
            return "a number";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "a text";
        } else {
            static_assert(std::is_same_v<T, nlohmann::json>, "unsupported content value type");
            return "a value";
        }
    }

    template <class T>
    T Convert(std::string_view field, const nlohmann::json& value, std::string_view expectation) const {
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) {
                return value.get<bool>();
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (auto whole = WholeNumber(value, static_cast<double>(std::numeric_limits<T>::min()),
                                         static_cast<double>(std::numeric_limits<T>::max()))) {
                return static_cast<T>(*whole);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (value.is_number()) {
                return value.get<T>();
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) {
                return value.get<std::string>();
            }
        } else {
            return value;
        }
        Fail(field, "expected " + std::string(expectation));
    }

    /// The value as a whole number within [min, max], if it is one (3 and 3.0 are; 3.5 and "3" are not).
    static std::optional<std::int64_t> WholeNumber(const nlohmann::json& value, double min, double max);

    const nlohmann::json* node;
    std::string where;
    std::string prefix;
};

} // namespace Quorlan::Tapstride::Engine
