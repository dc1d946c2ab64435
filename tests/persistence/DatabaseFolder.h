#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TemporaryFolderTest.h"
#include "persistence/sqlite/Database.h"

namespace Quorlan::Tapstride::Testing {

/// A fresh temporary folder per test with the game's file names in it.
class DatabaseFolder : public TemporaryFolderTest {
protected:
    [[nodiscard]] std::filesystem::path DatabasePath() const { return folder / "data.sqlite"; }
    [[nodiscard]] std::filesystem::path BackupPath() const { return folder / "data.sqlite.bak"; }

    /// Names of the files in the folder, sorted.
    [[nodiscard]] std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    /// The one file named prefix + a time stamp (digits, 'T', 'Z', '-') + suffix, or an empty
    /// path when there is not exactly one: how files set aside are named.
    [[nodiscard]] std::filesystem::path OnlyFileSetAside(const std::string& prefix,
                                                         const std::string& suffix = "") const {
        std::filesystem::path found;
        int count = 0;
        for (const auto& name : Files()) {
            if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
                continue;
            }
            const std::string stamp = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
            if (stamp.find_first_not_of("0123456789TZ-") != std::string::npos) continue;
            found = folder / name;
            ++count;
        }
        return count == 1 ? found : std::filesystem::path();
    }

    /// One text answer of a query on a file, read with a connection of its own.
    static std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
        SQL::Database database(file, SQL::Database::OpenMode::ReadOnly);
        return database.QueryText(sql);
    }
};

} // namespace Quorlan::Tapstride::Testing
