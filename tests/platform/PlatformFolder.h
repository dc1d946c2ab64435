#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Testing {

/// A fresh temporary folder per test, removed afterwards, with standard error quiet (tests
/// here provoke errors on purpose and read them through `log`).
class PlatformFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tapstride-platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Engine::Log::SetStandardErrorEnabled(false);
    }
    void TearDown() override {
        Engine::Log::SetStandardErrorEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static void WriteText(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string ReadText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path folder;
    Engine::LogCapture log;
};

} // namespace Quorlan::Tapstride::Testing
