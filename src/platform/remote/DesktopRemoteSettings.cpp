/*
 * Reads a JSON object from a file into typed entries and answers lookups from memory, falling back
 * to the caller's value when a key is absent or of an unfit type. Load replaces everything at once
 * and remembers the file's stamp, which RefreshIfChanged compares with the present one to decide
 * on a reload. Refresh announces the new values through Updated, while the load in the constructor
 * is silent. Type errors surface only when a getter asks for the key, not while loading.
 */
#include "platform/remote/DesktopRemoteSettings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Platform {

namespace {

/// The file's bytes, or nothing when it is missing; false when it cannot be used.
bool ReadFile(const std::filesystem::path& path, std::string& bytes, bool& missing) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Absence may be reported with or without an error code, so both count as missing. Another
    // error, such as a denied folder, is not absence and ends as a failure at the regular-file
    // test.
    missing = !std::filesystem::exists(status) && (!error || error == std::errc::no_such_file_or_directory);
    if (missing) return true;
    // A named pipe (or a device) would block the start for ever on opening or reading it.
    if (!std::filesystem::is_regular_file(status)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // One byte more than allowed tells a file that is too large without reading all of it.
    bytes.resize(DesktopRemoteSettings::MaximumFileSize + 1);
    // A file shorter than the buffer sets the end and fail flags but not bad, so only bad means a
    // read error here; gcount then gives the true length.
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) return false;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes.size() <= DesktopRemoteSettings::MaximumFileSize;
}

} // namespace

DesktopRemoteSettings::DesktopRemoteSettings(const std::filesystem::path& directory)
    : path(directory / std::string(FileName)) {
    Load();
}

// Presence, size and write time stand in for the contents. A value that cannot be read becomes a
// fixed one, so two looks that fail alike compare equal and cause no reload.
DesktopRemoteSettings::FileStamp DesktopRemoteSettings::Stamp() const {
    FileStamp stamp;
    std::error_code error;
    stamp.present = std::filesystem::is_regular_file(path, error);
    if (!stamp.present) return stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) stamp.size = 0;
    stamp.written = std::filesystem::last_write_time(path, error);
    if (error) stamp.written = {};
    return stamp;
}

void DesktopRemoteSettings::Load() {
    // Emptied before anything can fail, so a file that has vanished or broken brings back the
    // defaults, not the previous values. Clearing warnedKeys lets a key that is still wrong be
    // reported again after a reload.
    entries.clear();
    warnedKeys.clear();
    // Taken before the read: if the file changes in between, the stored stamp is the older one and
    // the next RefreshIfChanged loads again.
    loaded = Stamp();

    std::string bytes;
    bool missing = false;
    if (!ReadFile(path, bytes, missing)) {
        Engine::Log::Warning(path.string() +
                             ": cannot be read or is larger than 1 MiB; remote settings keep their defaults");
        return;
    }
    if (missing) return;

    // No exceptions: any bytes at all come back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object()) {
        Engine::Log::Warning(path.string() + ": not a JSON object; remote settings keep their defaults");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        Entry entry;
        if (value.is_boolean()) {
            entry = value.get<bool>();
        } else if (value.is_number_integer() && !value.is_number_unsigned()) {
            // The parser keeps negative whole numbers as signed and others as unsigned, so -5
            // arrives here and 5 in the next branch.
            entry = value.get<std::int64_t>();
        } else if (value.is_number_unsigned()) {
            // Values up to 9223372036854775807 become a signed integer; larger ones turn into a
            // double, which GetFloat can still return and GetInt rejects as out of range.
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                entry = static_cast<std::int64_t>(number);
            else
                entry = static_cast<double>(number);
        } else if (value.is_number_float()) {
            entry = value.get<double>();
        } else if (value.is_string()) {
            entry = value.get<std::string>();
        }
        // Null, arrays and objects are stored too, with entry as it was default-constructed.
        entries.insert_or_assign(key, entry);
    }
}

void DesktopRemoteSettings::Refresh() {
    Load();
    // Raised after the load, so handlers that call the getters read the new values.
    Updated.InvokeCatching();
}

void DesktopRemoteSettings::RefreshIfChanged() {
    if (Stamp() != loaded) Refresh();
}

// The pointer is into entries and holds only until the next Load clears them.
const DesktopRemoteSettings::Entry* DesktopRemoteSettings::Find(std::string_view key) const {
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

void DesktopRemoteSettings::WarnWrongType(std::string_view key, std::string_view expected) const {
    // The key is recorded on the first complaint and later ones stay silent until a reload, even
    // when a different getter asks; this keeps settings read often from flooding the log.
    if (!warnedKeys.emplace(key).second) return;
    Engine::Log::Warning(path.string() + ": \"" + std::string(key) + "\" is not " + std::string(expected) +
                         "; the default stays");
}

bool DesktopRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const Entry* entry = Find(key);
    if (!entry) return fallback;
    if (const auto* flag = std::get_if<bool>(entry)) return *flag;
    WarnWrongType(key, "true or false");
    return fallback;
}

std::int32_t DesktopRemoteSettings::GetInt(std::string_view key, std::int32_t fallback) const {
    const Entry* entry = Find(key);
    if (!entry) return fallback;
    // Both 32-bit limits are exact as doubles. The range must be checked before the cast, since
    // converting an out-of-range double to an integer is undefined.
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr auto Highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (const auto* integer = std::get_if<std::int64_t>(entry)) {
        if (*integer >= std::numeric_limits<std::int32_t>::min() &&
            *integer <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(*integer);
    } else if (const auto* number = std::get_if<double>(entry)) {
        // 4.0 is as whole as 4 in JSON.
        if (std::trunc(*number) == *number && *number >= Lowest && *number <= Highest)
            return static_cast<std::int32_t>(*number);
    }
    // Reached by other types and by numbers that do not fit, such as 3.5 or 3000000000.
    WarnWrongType(key, "a whole number within 32 bits");
    return fallback;
}

float DesktopRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const Entry* entry = Find(key);
    if (!entry) return fallback;
    // Large integers round to the nearest float: 16777217 is returned as 16777216.
    if (const auto* integer = std::get_if<std::int64_t>(entry)) return static_cast<float>(*integer);
    // A double such as 1e39 exceeds the float range and falls through to the warning, so no
    // infinity is returned.
    if (const auto* number = std::get_if<double>(entry)) {
        if (std::fabs(*number) <= static_cast<double>(std::numeric_limits<float>::max()))
            return static_cast<float>(*number);
    }
    WarnWrongType(key, "a number within float range");
    return fallback;
}

std::string DesktopRemoteSettings::GetString(std::string_view key, std::string fallback) const {
    const Entry* entry = Find(key);
    if (!entry) return fallback;
    // Numbers and booleans are not turned into text; they bring a warning and the fallback.
    if (const auto* text = std::get_if<std::string>(entry)) return *text;
    WarnWrongType(key, "a text");
    return fallback;
}

} // namespace Quorlan::Tapstride::Platform
