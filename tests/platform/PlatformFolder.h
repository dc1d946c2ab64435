/*
 * Gives tests that work on real files short helpers to write, read back and split them, plus a log
 * capture that lives as long as the fixture.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TemporaryFolderTest.h"

namespace Quorlan::Tapstride::Testing {

/// A fresh temporary folder per test, with the log captured in `log`.
class PlatformFolder : public TemporaryFolderTest {
protected:
    static void WriteText(const std::filesystem::path& file, const std::string& text) { WriteBytes(file, text); }
    static std::string ReadText(const std::filesystem::path& file) { return ReadBytes(file); }
    // A missing file gives an empty list, and a last line without a newline still counts.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    LogCapture log;
};

} // namespace Quorlan::Tapstride::Testing
