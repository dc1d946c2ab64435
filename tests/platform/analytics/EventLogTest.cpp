/*
 * Checks the JSON-lines logs that the desktop analytics, app events and leaderboard write, and the
 * file class that appends and rotates such logs. A test calls a service and then reads its file
 * back through `Records`, which parses line by line. The files are read while their writers are
 * still alive, so a record has to be on disk when the call returns. Time comes from a fake clock,
 * which lets whole records be compared, timestamp included.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/PlatformFolder.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/analytics/DesktopAppEvents.h"
#include "platform/analytics/DesktopLeaderboard.h"
#include "platform/analytics/JsonLinesFile.h"
#include "platform/clock/FakeClock.h"

namespace Quorlan::Tapstride::Platform {
namespace {

using nlohmann::json;
using Testing::PlatformFolder;

class EventLogTest : public PlatformFolder {
protected:
    /// Every line of the file, each of which must be a JSON object.
    std::vector<json> Records(std::string_view fileName) {
        std::vector<json> records;
        for (const std::string& line : ReadLines(folder / fileName)) {
            // The last argument turns off exceptions: bad text gives a discarded value, which is
            // not an object, so the check below reports the line itself. It is still added, which
            // keeps indexes equal to line positions.
            json record = json::parse(line, nullptr, false);
            EXPECT_TRUE(record.is_object()) << "not a JSON object: " << line;
            records.push_back(record);
        }
        return records;
    }

    // The services read this object and not a copy: an `Advance` of 250 made after construction
    // shows up in records as a time ending in 250.
    FakeClock clock{1'700'000'000'000};
};

TEST_F(EventLogTest, AnalyticsRecordsEveryKindWithItsFieldsAndTime) {
    DesktopAnalytics analytics(folder, clock);
    analytics.Initialize();
    analytics.Initialize();
    clock.Advance(250);
    // The amount is compared with the double 0.8 below, while 0.8f widened to double is about
    // 0.80000001. The float therefore has to be written in its short decimal form for the records
    // to match.
    analytics.ResourceEvent(ResourceFlow::Sink, "Gems", 0.8f, "Minigames", "flappy_sneaker");
    analytics.ProgressionEvent(ProgressionStatus::Complete, "Player lvl 5", 5);
    analytics.DesignEvent("RewardAD Showed", std::nullopt);
    analytics.DesignEvent("Spin", 2.5f);

    std::vector<json> records = Records(DesktopAnalytics::FileName);
    ASSERT_EQ(records.size(), 5u) << "a second Initialize records nothing";
    // Comparing whole objects ignores the order of keys but fails on a missing or additional
    // field.
    EXPECT_EQ(records[0], (json{{"kind", "initialize"}, {"time", 1'700'000'000'000}}));
    EXPECT_EQ(records[1], (json{{"kind", "resource"},
                                {"flow", "Sink"},
                                {"currency", "Gems"},
                                {"amount", 0.8},
                                {"item_type", "Minigames"},
                                {"item_id", "flappy_sneaker"},
                                {"time", 1'700'000'000'250}}));
    EXPECT_EQ(records[2], (json{{"kind", "progression"},
                                {"status", "Complete"},
                                {"progression", "Player lvl 5"},
                                {"score", 5},
                                {"time", 1'700'000'000'250}}));
    // An absent value leaves the key out altogether; it is not written as null.
    EXPECT_FALSE(records[3].contains("value"));
    EXPECT_EQ(records[4]["value"], 2.5);
}

TEST_F(EventLogTest, AppEventsAndScoresGoToTheirOwnFiles) {
    DesktopAppEvents appEvents(folder, clock);
    DesktopLeaderboard leaderboard(folder, clock);
    int completions = 0;
    // Activating from inside the completion callback shows the order of writing: the "initialize"
    // record is already in the file when the callback runs, so "activate" comes second.
    appEvents.Initialize([&] {
        ++completions;
        appEvents.ActivateApp();
    });
    appEvents.LogAppEvent("rewarded_shown", 1.0f, {{"Description", "Roulette spin"}});
    appEvents.LogAppEvent("game_start", std::nullopt, {});
    bool recorded = false;
    // The score is above what 32 bits can hold, so it would come back changed if it were narrowed
    // anywhere on its way to the file.
    leaderboard.ReportScore(9'000'000'000, "money_leaderboard", [&](bool ok) { recorded = ok; });

    EXPECT_EQ(completions, 1);
    std::vector<json> events = Records(DesktopAppEvents::FileName);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["kind"], "initialize");
    EXPECT_EQ(events[1]["kind"], "activate");
    EXPECT_EQ(events[2], (json{{"kind", "event"},
                               {"name", "rewarded_shown"},
                               {"value_to_sum", 1.0},
                               {"parameters", {{"Description", "Roulette spin"}}},
                               {"time", 1'700'000'000'000}}));
    EXPECT_FALSE(events[3].contains("value_to_sum"));

    EXPECT_TRUE(recorded);
    EXPECT_EQ(Records(DesktopLeaderboard::FileName), (std::vector<json>{{{"kind", "score"},
                                                                         {"board", "money_leaderboard"},
                                                                         {"score", 9'000'000'000},
                                                                         {"time", 1'700'000'000'000}}}));
}

TEST_F(EventLogTest, FilesOnlyGrowAcrossRuns) {
    { DesktopAnalytics(folder, clock).DesignEvent("first run", std::nullopt); }
    { DesktopAnalytics(folder, clock).DesignEvent("second run", std::nullopt); }
    // Two separate objects wrote one event apiece, so the second had to append to the file it
    // found and not start it afresh.
    std::vector<json> records = Records(DesktopAnalytics::FileName);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["event_id"], "first run");
    EXPECT_EQ(records[1]["event_id"], "second run");
}

TEST_F(EventLogTest, EveryLineStaysValidJson) {
    // A line cut short by a crash, then texts that are not UTF-8 and numbers JSON cannot hold.
    WriteText(folder / "events.jsonl", "{\"kind\":\"design\",\"event_id\":\"cut sh");
    JsonLinesFile file(folder / "events.jsonl");
    EXPECT_TRUE(file.Append({{"text", "bad \xff\xfe bytes"}}));
    DesktopAnalytics analytics(folder, clock);
    analytics.ResourceEvent(ResourceFlow::Source, "Cash", std::numeric_limits<float>::infinity(), "Other", "x");

    std::vector<std::string> lines = ReadLines(folder / "events.jsonl");
    // The count is two because the cut-off line is ended before the new record is written.
    // Otherwise the record would be glued to it and both would be unreadable.
    ASSERT_EQ(lines.size(), 2u);
    // The two invalid bytes become one replacement character apiece, U+FFFD, which is ef bf bd in
    // UTF-8.
    EXPECT_EQ(json::parse(lines[1])["text"], "bad \xef\xbf\xbd\xef\xbf\xbd bytes");
    EXPECT_TRUE(Records(DesktopAnalytics::FileName).at(0)["amount"].is_null());
}

TEST_F(EventLogTest, UnwritableFileIsReportedOnceAndRecovers) {
    // The folder does not exist and the leaderboard does not create it, so its writes fail.
    DesktopLeaderboard leaderboard(folder / "missing-folder", clock);
    std::vector<bool> results;
    for (int i = 0; i < 3; ++i)
        leaderboard.ReportScore(i, "level_leaderboard", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    // Three failed reports give three false results but a single error in the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    // The same leaderboard object works once the folder exists, so an earlier failure must not
    // stop it from trying the file again.
    std::filesystem::create_directories(folder / "missing-folder");
    leaderboard.ReportScore(7, "level_leaderboard", [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.back());
}

TEST_F(EventLogTest, AFullFileIsMovedAsideKeepingOneOlderFileAndEveryLineWhole) {
    JsonLinesFile file(folder / "events.jsonl");
    // Written out with its newline the record takes 1,012 bytes, so about 8,290 of them fill 8
    // MiB. The 20,000 appended below therefore cause two rotations, and the second has to replace
    // the older file left by the first.
    const json record = {{"name", std::string(1000, 'e')}};
    // About 20 MiB through a file that keeps at most two of 8 MiB.
    for (int i = 0; i < 20'000; ++i) ASSERT_TRUE(file.Append(record));

    const auto current = folder / "events.jsonl";
    const auto older = folder / "events.jsonl.1";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl.2"));
    EXPECT_LE(std::filesystem::file_size(current), JsonLinesFile::RotateAtBytes);
    // The allowance leaves room for a last record that carries the file past the limit.
    EXPECT_LE(std::filesystem::file_size(older), JsonLinesFile::RotateAtBytes + 2000);
    // Reading both files in full shows that rotation splits between lines: `Records` fails on a
    // partial one.
    for (const auto& name : {"events.jsonl", "events.jsonl.1"})
        EXPECT_EQ(Records(name).front(), record);
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
