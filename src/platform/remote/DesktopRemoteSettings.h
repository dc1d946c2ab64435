#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/remote/IRemoteSettings.h"

namespace Quorlan::Tapstride::Platform {

/// Remote settings from a JSON object in "remote_settings.json" in a folder (the data
/// directory): {"skin_cost_multiplier": 0.8, "skips_to_ad": 4, "promo_server_url": "https://..."}. The file is read when the
/// object is made and again at every Refresh(); RefreshIfChanged() reads it again when its
/// time, size or presence differ from the last reading.
///
/// Whatever the file holds, the game keeps running on its defaults: a missing file means
/// no values; a file that is not a JSON object (or larger than 1 MiB) gives no values and
/// one warning naming the file; a key whose value has the wrong type for a read (not a
/// boolean, not a whole number within 32 bits, not a number within float range, not a text) returns
/// the fallback and logs one warning naming the file and the key, once per reading of
/// the file.
class DesktopRemoteSettings final : public IRemoteSettings {
public:
    static constexpr std::string_view FileName = "remote_settings.json";
    static constexpr std::uintmax_t MaximumFileSize = 1024 * 1024;

    explicit DesktopRemoteSettings(const std::filesystem::path& directory);

    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const override;
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback) const override;

    /// Reads the file again, then raises Updated.
    void Refresh() override;
    void RefreshIfChanged() override;

    [[nodiscard]] const std::filesystem::path& FilePath() const { return path; }

private:
    /// A JSON value reduced to what a read can use; std::monostate for arrays, objects and
    /// null, which no read accepts.
    using Entry = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

    /// What tells one version of the file from another without reading it.
    struct FileStamp {
        bool present = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        bool operator==(const FileStamp&) const = default;
    };
    [[nodiscard]] FileStamp Stamp() const;

    void Load();
    [[nodiscard]] const Entry* Find(std::string_view key) const;
    void WarnWrongType(std::string_view key, std::string_view expected) const;

    std::filesystem::path path;
    std::map<std::string, Entry, std::less<>> entries;
    FileStamp loaded;
    // Keys already warned about since the file was last read; reads happen often.
    mutable std::set<std::string, std::less<>> warnedKeys;
};

} // namespace Quorlan::Tapstride::Platform
