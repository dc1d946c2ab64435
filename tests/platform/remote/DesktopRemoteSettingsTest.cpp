/*
 * Tests the settings reader, which takes typed values from remote_settings.json and returns the
 * caller's fallback when the file or a value cannot be used. Tests write raw bytes, build a reader
 * on the folder, query it and count the warnings in the captured log. The file is read at
 * construction and again on a refresh, so a rewritten file has no effect until then. The later
 * tests use oversized, deeply nested, random and non-regular files.
 */
#include "platform/remote/DesktopRemoteSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Platform {
namespace {

/// A temporary data directory that a test writes remote_settings.json into.
class DesktopRemoteSettingsTest : public ::testing::Test {
protected:
    void Write(std::string_view bytes) {
        // Binary mode keeps the bytes as given, and truncation removes what an earlier call wrote.
        // The stream closes on return, so the content is complete before a reader opens the file.
        std::ofstream file(folder / "remote_settings.json", std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    Testing::TemporaryFolder temporary{"tapstride-remote"};
    // Refers into `temporary` and must be declared after it, because members are initialised in
    // order of declaration.
    const std::filesystem::path& folder = temporary.path();
    Testing::LogCapture log;
};

TEST_F(DesktopRemoteSettingsTest, ReadsTypedValuesFromTheFile) {
    // "whole_float" is an integer read as a float and "round" is 5.0 read as an integer: a number
    // may change type as long as its value stays whole.
    Write(R"({"skin_cost_multiplier": 0.8, "skips_to_ad": 4, "whole_float": 2, "flag": true, "round": 5.0,
              "promo_server_url": "https://codes.example:8443", "promo_ca_file": ""})");
    DesktopRemoteSettings remote(folder);
    EXPECT_EQ(remote.GetFloat("skin_cost_multiplier", 1.0f), 0.8f);
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 4);
    EXPECT_EQ(remote.GetFloat("whole_float", 1.0f), 2.0f);
    EXPECT_TRUE(remote.GetBool("flag", false));
    EXPECT_EQ(remote.GetInt("round", 3), 5);
    EXPECT_EQ(remote.GetString("promo_server_url", "x"), "https://codes.example:8443");
    EXPECT_EQ(remote.GetString("promo_ca_file", "x"), "");
    EXPECT_EQ(remote.GetInt("absent", 3), 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopRemoteSettingsTest, AMissingFileGivesTheFallbacksQuietly) {
    DesktopRemoteSettings remote(folder);
    EXPECT_EQ(remote.GetFloat("skin_cost_multiplier", 1.0f), 1.0f);
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 3);
    // Having no file is a normal state, so it gives no warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(DesktopRemoteSettingsTest, AWrongTypeKeepsTheFallbackWithOneWarningNamingFileAndKey) {
    // Each value fails for its own reason: 1e300 is beyond the range of float, 3000000000 is above
    // the largest int of 2147483647, 2.5 has a fraction, and the number 1 is not taken for a
    // boolean.
    Write(R"({"skips_to_ad": "four", "skin_cost_multiplier": [1], "big": 1e300, "huge": 3000000000,
              "half": 2.5, "flag": 1, "nothing": null, "promo_server_url": 8443})");
    DesktopRemoteSettings remote(folder);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 3);
    // Three reads of the same key warn once, so a setting that is queried often does not fill the
    // log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("remote_settings.json"));
    EXPECT_TRUE(log.Contains("\"skips_to_ad\""));

    EXPECT_EQ(remote.GetFloat("skin_cost_multiplier", 1.0f), 1.0f);
    EXPECT_EQ(remote.GetFloat("big", 1.0f), 1.0f);
    EXPECT_EQ(remote.GetInt("huge", 3), 3);
    EXPECT_EQ(remote.GetInt("half", 3), 3);
    EXPECT_FALSE(remote.GetBool("flag", false));
    EXPECT_EQ(remote.GetFloat("nothing", 1.0f), 1.0f);
    EXPECT_EQ(remote.GetString("promo_server_url", "kept"), "kept");
    // One warning from "skips_to_ad" and one from each of the seven other keys: 1 + 7 = 8.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 8u);

    remote.Refresh(); // a new reading of the file warns again
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 3);
    // Refresh() also forgets which keys were warned about, so the count goes from 8 to 9.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 9u);
}

TEST_F(DesktopRemoteSettingsTest, AFileThatIsNotAJsonObjectGivesTheFallbacksAndOneWarning) {
    // A cut object, other JSON types, an empty file, bytes that are not UTF-8, and text after a
    // valid object. The last one must give 3 and not 4: a good beginning is not used when the
    // whole file is not valid.
    for (const char* bytes : {"{\"skips_to_ad\": 4", "[4]", "4", "", "\xFF\xFE{}", "{\"skips_to_ad\": 4} trailing"}) {
        // Makes the count below apply to this input alone.
        log.Clear();
        Write(bytes);
        DesktopRemoteSettings remote(folder);
        EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 3) << bytes;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << bytes;
        EXPECT_TRUE(log.Contains("remote_settings.json")) << bytes;
    }
}

TEST_F(DesktopRemoteSettingsTest, RefreshReadsTheFileAgainAndRaisesUpdated) {
    Write(R"({"skips_to_ad": 4})");
    DesktopRemoteSettings remote(folder);
    int updates = 0;
    remote.Updated.Add([&] {
        ++updates;
        throw std::runtime_error("a listener that fails"); // must not escape Refresh
    });
    Write(R"({"skips_to_ad": 6})");
    // The file already says 6, but the reader still answers with the 4 it loaded.
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 4);
    EXPECT_NO_THROW(remote.Refresh());
    // The listener counts before it throws, so 1 shows that it ran, and the next check shows that
    // its failure did not undo the reading.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 6);

    std::filesystem::remove(folder / "remote_settings.json");
    remote.Refresh();
    // A file that has gone also drops the loaded values: the answer is the fallback 3, not the
    // earlier 6.
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 3);
}

TEST_F(DesktopRemoteSettingsTest, RefreshIfChangedReadsAgainOnlyAFileThatChanged) {
    const auto file = folder / "remote_settings.json";
    DesktopRemoteSettings remote(folder);
    int updates = 0;
    remote.Updated.Add([&] { ++updates; });
    remote.RefreshIfChanged(); // still no file
    // No file before and none now counts as unchanged, so listeners are not called.
    EXPECT_EQ(updates, 0);

    Write(R"({"skips_to_ad": 4})");
    remote.RefreshIfChanged();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 4);
    remote.RefreshIfChanged();
    EXPECT_EQ(updates, 1);

    // Same size, new content: the time it was written tells it apart.
    const auto written = std::filesystem::last_write_time(file);
    Write(R"({"skips_to_ad": 7})");
    // Both contents are 18 bytes long, and two quick writes could get the same file time. Moving
    // the time on by a second makes the change certain to be seen.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    remote.RefreshIfChanged();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 7);

    std::filesystem::remove(file);
    // Losing the file is a change too: Updated is raised and the fallback returns.
    remote.RefreshIfChanged();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(remote.GetInt("skips_to_ad", 3), 3);
}

TEST_F(DesktopRemoteSettingsTest, OversizedDeepOrRandomFilesNeverCrash) {
    // One byte more than the largest size allowed.
    Write(std::string(DesktopRemoteSettings::MaximumFileSize + 1, ' '));
    EXPECT_EQ(DesktopRemoteSettings(folder).GetInt("skips_to_ad", 3), 3);

    // Half a million nested arrays could exhaust the stack of code that recurses once per level.
    Write(std::string(500000, '[') + std::string(500000, ']'));
    EXPECT_EQ(DesktopRemoteSettings(folder).GetInt("skips_to_ad", 3), 3);

    // Here the outermost value is an object, as required, and the depth sits under the very key
    // that is queried.
    Write("{\"skips_to_ad\": " + std::string(400000, '[') + std::string(400000, ']') + "}");
    EXPECT_EQ(DesktopRemoteSettings(folder).GetInt("skips_to_ad", 3), 3);

    std::filesystem::create_directory(folder / "remote_settings.json.d");
    // The regular file has to go first, because a directory cannot be renamed onto a file.
    std::filesystem::remove(folder / "remote_settings.json");
    std::filesystem::rename(folder / "remote_settings.json.d", folder / "remote_settings.json"); // a folder
    EXPECT_EQ(DesktopRemoteSettings(folder).GetInt("skips_to_ad", 3), 3);
    // Removes the empty directory so that Write() can create a regular file again.
    std::filesystem::remove(folder / "remote_settings.json");

    // The fixed seed repeats the same inputs on every run, so a crash can be reproduced.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string pieces[] = {
        "{",    "}",    "[",   "]", "\"skips_to_ad\"", ":", ",", "4", "-1e999", "true", "\"", "\\u",
        "null", "\xC3", "1.5", " "};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    // Lengths run from 0 to 39 and start over. Odd rounds use random bytes and even ones JSON
    // pieces, which get further into the parser: round 41 is one random byte, round 78 is 38
    // pieces.
    for (int i = 0; i < 2000; ++i) {
        std::string bytes;
        for (int k = 0; k < i % 40; ++k)
            bytes += (i % 2) ? std::string(1, static_cast<char>(byte(random))) : pieces[pick(random)];
        Write(bytes);
        // The results are ignored because a random file may happen to be valid; getting through
        // every round is the test.
        DesktopRemoteSettings remote(folder);
        (void)remote.GetInt("skips_to_ad", 3);
        (void)remote.GetFloat("skips_to_ad", 1.0f);
        (void)remote.GetBool("skips_to_ad", false);
    }
}

TEST_F(DesktopRemoteSettingsTest, ANamedPipeInPlaceOfTheFileIsNotOpenedAndTheFallbacksStay) {
    // Stops the test if the pipe cannot be made, since the rest would then only be about a missing
    // file.
    ASSERT_EQ(mkfifo((folder / "remote_settings.json").c_str(), 0644), 0);
    // Opening a pipe with no writer would wait for ever.
    DesktopRemoteSettings settings(folder);
    EXPECT_EQ(settings.GetInt("skips_to_ad", 3), 3);
    // Unlike a missing file, something that is there but cannot be used is reported.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
