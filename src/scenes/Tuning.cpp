/*
 * Fills a Tuning from the JSON file, one field at a time. Load starts from the defaults, gets the
 * parsed file through ReadFile and gives it to a TuningReader, whose Number, Integer and Point
 * each look a value up with Find, check it and overwrite the field only if it passes. A null file
 * pointer means the whole file was unusable and has been reported, so the reads then change and
 * log nothing.
 */
#include "scenes/Tuning.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/ContentError.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Scenes {

namespace {

/// Reads one section of the file into the fields that hold the defaults, reporting each unusable value.
class TuningReader {
public:
    explicit TuningReader(const nlohmann::json* read) : file(read) {}

    // `field` comes in holding the default and is both the result and the fallback named in the
    // error. With MusicVolume at 1.5, the value is a number but Volume refuses it, so the field
    // stays 0.5 and the log says so.
    void Number(std::string_view section, std::string_view key, float& field, std::string_view expectation,
                const std::function<bool(float)>& accept) {
        const nlohmann::json* value = Find(section, key);
        if (value == nullptr) return;
        // The kind is tested first because get<float>() throws on a string, list or object.
        if (value->is_number() && accept(value->get<float>())) {
            field = value->get<float>();
        } else {
            Reject(section, key, expectation, Text(field));
        }
    }

    void Integer(std::string_view section, std::string_view key, int& field, std::string_view expectation,
                 const std::function<bool(int)>& accept) {
        const nlohmann::json* value = Find(section, key);
        if (value == nullptr) return;
        // A number written with a decimal point, such as 100.0, is not an integer to the JSON
        // library and is refused.
        if (value->is_number_integer() && accept(value->get<int>())) {
            field = value->get<int>();
        } else {
            Reject(section, key, expectation, std::to_string(field));
        }
    }

    // Takes both coordinates or neither: with `positive` set, [360, 0] is refused and the default
    // x stays too.
    void Point(std::string_view section, std::string_view key, Engine::Vector2& field, bool positive) {
        const nlohmann::json* value = Find(section, key);
        if (value == nullptr) return;
        // The length is tested before indexing, since reading past the end of a const JSON array
        // is undefined.
        const bool pair = value->is_array() && value->size() == 2 && (*value)[0].is_number() && (*value)[1].is_number();
        if (pair && (!positive || ((*value)[0].get<float>() > 0 && (*value)[1].get<float>() > 0))) {
            field = {(*value)[0].get<float>(), (*value)[1].get<float>()};
        } else {
            Reject(section, key, positive ? "a list of 2 numbers above 0" : "a list of 2 numbers",
                   "[" + Text(field.x) + ", " + Text(field.y) + "]");
        }
    }

private:
    // Returns null both for no file and for a missing key. The missing key is logged here, so
    // callers just return.
    const nlohmann::json* Find(std::string_view section, std::string_view key) {
        if (file == nullptr) return nullptr;
        const auto part = file->find(section);
        // A section that is not an object is treated as absent, so each key read from it gets its
        // own error line.
        if (part == file->end() || !part->is_object()) {
            Missing(section, key);
            return nullptr;
        }
        const auto value = part->find(key);
        if (value == part->end()) {
            Missing(section, key);
            return nullptr;
        }
        return &*value;
    }

    static std::string Name(std::string_view section, std::string_view key) {
        return std::string(section) + "." + std::string(key);
    }

    static void Missing(std::string_view section, std::string_view key) {
        Engine::Log::Error(std::string(Tuning::Path) + ": '" + Name(section, key) + "' is missing; using the default");
    }

    static void Reject(std::string_view section, std::string_view key, std::string_view expectation,
                       const std::string& fallback) {
        Engine::Log::Error(std::string(Tuning::Path) + ": '" + Name(section, key) + "': expected " +
                           std::string(expectation) + "; using the default " + fallback);
    }

    // Uses the JSON writer, so defaults appear in the file's own notation: 360 becomes 360.0.
    static std::string Text(float value) {
        std::string text = nlohmann::json(value).dump();
        return text;
    }

    const nlohmann::json* file;
};

// The pointer leads into the document Resources holds, which must stay loaded until Load has
// finished. Only a ContentError is turned into null; other exceptions pass through.
const nlohmann::json* ReadFile() {
    try {
        return &Engine::Resources::LoadJson(Tuning::Path);
    } catch (const Engine::ContentError& error) {
        Engine::Log::Error(std::string(error.what()) + "; every tuning value takes its default");
    }
    return nullptr;
}

bool Positive(float value) {
    return value > 0;
}
bool AtLeastOne(float value) {
    return value >= 1;
}
bool Volume(float value) {
    return value >= 0 && value <= 1;
}

} // namespace

Tuning Tuning::Load() {
    Tuning tuning;
    const nlohmann::json* file = ReadFile();
    // On a root that is not an object, find would return end for each section and log every key as
    // missing; dropping the file leaves this one line.
    if (file != nullptr && !file->is_object()) {
        Engine::Log::Error(std::string(Path) +
                           ": expected an object of sections; every tuning value takes its default");
        file = nullptr;
    }
    TuningReader reader(file);

    reader.Integer("MainKebab", "MaxChance", tuning.sneaker.MaxChance, "a whole number of 1 or more",
                   [](int value) { return value >= 1; });
    // Centres may be zero or negative, while sizes must be above 0, hence the last argument.
    reader.Point("MainKebab", "Center", tuning.sneaker.Center, false);
    reader.Point("MainKebab", "Size", tuning.sneaker.Size, true);

    reader.Number("ComboBar", "MaxClickToCombo", tuning.combo.MaxClickToCombo, "a number of 1 or more", AtLeastOne);
    reader.Number("ComboBar", "ComboTime", tuning.combo.ComboTime, "a number above 0", Positive);
    reader.Point("ComboBar", "Center", tuning.combo.Center, false);
    reader.Number("ComboBar", "BarWidth", tuning.combo.BarWidth, "a number above 0", Positive);

    reader.Number("OneKebabPoint", "distance", tuning.tapText.distance, "a number above 0", Positive);
    reader.Number("OneKebabPoint", "speed", tuning.tapText.speed, "a number above 0", Positive);

    reader.Number("Layout", "HeaderHeight", tuning.layout.HeaderHeight, "a number above 0", Positive);
    reader.Number("Layout", "ToolbarHeight", tuning.layout.ToolbarHeight, "a number above 0", Positive);
    reader.Number("Layout", "ToolbarButtonSpacing", tuning.layout.ToolbarButtonSpacing, "a number above 0", Positive);
    reader.Point("Layout", "WindowCenter", tuning.layout.WindowCenter, false);
    reader.Point("Layout", "WindowSize", tuning.layout.WindowSize, true);

    reader.Number("Audio", "MusicVolume", tuning.audio.MusicVolume, "a number from 0 to 1", Volume);
    reader.Number("Audio", "ClickVolume", tuning.audio.ClickVolume, "a number from 0 to 1", Volume);
    return tuning;
}

} // namespace Quorlan::Tapstride::Scenes
