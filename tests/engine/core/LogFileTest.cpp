// The log file of a game left running for weeks: repeated lines are counted, not repeated, and the file is
// rotated before it can fill the disk.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Engine {
namespace {

namespace fs = std::filesystem;

// The log's file is set for the whole process, so each test points it at a fresh temporary folder
// and teardown takes it away again.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tapstride-log-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so it needs a writable buffer; pattern holds
        // the folder's name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Log::SetFile(File());
    }
    void TearDown() override {
        // The log is taken off the file before the folder is deleted, so nothing is written there
        // afterwards.
        Log::SetFile({});
        std::error_code ignored;
        // With an error code given, a failed removal is not thrown and does not fail the test.
        fs::remove_all(folder, ignored);
    }
    [[nodiscard]] fs::path File() const { return folder / "game.log"; }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::size_t Occurrences(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        // The search goes on one character after each hit, so overlapping matches count as well.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    fs::path folder;
    ::Quorlan::Tapstride::Testing::QuietLog quiet;
};

TEST_F(LogFileTest, ARepeatedLineIsWrittenOnceAndThenCountedWhileCapturesSeeEveryOne) {
    ::Quorlan::Tapstride::Testing::LogCapture capture;
    // The first of the 60 equal lines is written and the other 59 are only counted. The count
    // reaches the file when a different line arrives, which is why it stands before "something
    // else".
    for (int i = 0; i < 60; ++i) Log::Error("cannot open the database");
    Log::Error("something else");
    Log::Error("something else");
    // No different line follows the last repeat, so taking the file away has to write its count.
    // It also completes the file before it is read.
    Log::SetFile({});

    const std::string text = Read(File());
    EXPECT_EQ(Occurrences(text, "cannot open the database"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "(the line above came 59 more times)"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "something else"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "(the line above came 1 more time)"), 1u) << text;
    EXPECT_LT(text.find("59 more"), text.find("something else"));
    // Captures get the lines before repeats are folded: 60 + 2 = 62.
    EXPECT_EQ(capture.Lines().size(), 62u);
}

TEST_F(LogFileTest, AFullFileMovesAsideKeepingOneOlderFile) {
    const std::string line(1000, 'x');
    // About 13 MiB through a log that keeps at most two files of 4 MiB.
    for (int i = 0; i < 13'000; ++i) Log::Info(line + std::to_string(i));
    Log::SetFile({});

    const fs::path older = File().string() + ".1";
    ASSERT_TRUE(fs::exists(older));
    EXPECT_FALSE(fs::exists(File().string() + ".2"));
    EXPECT_LE(fs::file_size(File()), 4u << 20);
    // The older file was moved aside only after reaching 4 MiB, so it may be larger by about the
    // one line that took it over the limit.
    EXPECT_GE(fs::file_size(older), 4u << 20);
    EXPECT_LE(fs::file_size(older), (4u << 20) + 2000);
    // The newest lines are in the current file.
    EXPECT_NE(Read(File()).find(line + "12999"), std::string::npos);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
