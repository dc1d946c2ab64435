#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Quorlan::Tapstride::Backends {

/// A folder of its own for one test, removed with everything in it when the test ends. Named after the
/// test and the process, because ctest runs the tests of this program side by side.
class ScopedTempFolder {
public:
    ScopedTempFolder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "tapstride_" + std::string(test != nullptr ? test->name() : "test") + "_" +
                           std::to_string(::getpid());
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
    }
    ~ScopedTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return folder; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& child) const { return folder / child; }

private:
    std::filesystem::path folder;
};

} // namespace Quorlan::Tapstride::Backends
