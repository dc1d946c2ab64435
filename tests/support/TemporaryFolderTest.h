#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {

/// A fresh temporary folder per test, with ways to write and read the bytes of its files.
class TemporaryFolderTest : public ::testing::Test {
protected:
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.path();
};

} // namespace Quorlan::Tapstride::Testing
