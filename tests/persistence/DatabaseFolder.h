#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/sqlite/Database.h"

namespace Quorlan::Tapstride::Testing {

/// A fresh temporary folder per test, with the game's file names in it and quiet logging
/// (tests here provoke errors on purpose and read them through a LogCapture).
class DatabaseFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tapstride-persistence-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Engine::Log::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        Engine::Log::SetStandardErrorEnabled(true);
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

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

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// One text answer of a query on a file, read with a connection of its own.
    static std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
        SQL::Database database(file, SQL::Database::OpenMode::ReadOnly);
        return database.QueryText(sql);
    }

    std::filesystem::path folder;
};

} // namespace Quorlan::Tapstride::Testing
