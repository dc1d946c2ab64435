/*
 * Checks how Tuning::Load treats a complete file, single bad values, and a file that is missing or
 * unreadable as a whole. Every test writes tuning.json into a temporary assets folder, loads it,
 * and then looks at both the values and the captured error lines. Resources and the log carry over
 * from one load to the next, so cases that share a test must clear the log and take up the folder
 * again before loading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/res/Resources.h"
#include "scenes/Tuning.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Scenes {
namespace {

/// An assets folder of the test's own holding only a tuning file (or none).
class TuningFile : public ::testing::Test {
protected:
    TuningFile() { Engine::Resources::UseAssetsFolder(folder.path()); }
    // Runs before the members are destroyed, so Resources lets go of the folder while it still
    // exists.
    ~TuningFile() override { Engine::Resources::UseAssetsFolder({}); }

    /// Resources keeps what it has read, so the folder is taken up afresh after every change.
    void Write(const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the folder is taken up again.
        std::ofstream(folder / "tuning.json") << json;
        Engine::Resources::UseAssetsFolder(folder.path());
    }

    /// A file where every value is there and well formed, with `section`'s `entry` replaced.
    static std::string CompleteWith(const std::string& comboEntry) {
        // `comboEntry` is raw JSON placed first in ComboBar, with a comma following it, so it must
        // hold at least one pair and no trailing comma.
        return R"({"MainKebab": {"MaxChance": 250, "Center": [300, 500], "Size": [340, 240]},
                   "ComboBar": {)" +
               comboEntry + R"(, "Center": [320, 330], "BarWidth": 380},
                   "OneKebabPoint": {"distance": 30, "speed": 25},
                   "Layout": {"HeaderHeight": 120, "ToolbarHeight": 90, "ToolbarButtonSpacing": 150,
                              "WindowCenter": [320, 470], "WindowSize": [600, 700]},
                   "Audio": {"MusicVolume": 0.25, "ClickVolume": 1}})";
    }

    Testing::TemporaryFolder folder{"tapstride-tuning"};
    Testing::LogCapture log;
};

TEST_F(TuningFile, ACompleteFileSetsEveryValueWithoutAWord) {
    Write(CompleteWith(R"("MaxClickToCombo": 30, "ComboTime": 6)"));
    const Tuning tuning = Tuning::Load();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(tuning.sneaker.MaxChance, 250);
    EXPECT_EQ(tuning.sneaker.Size, (Engine::Vector2{340, 240}));
    EXPECT_EQ(tuning.combo.MaxClickToCombo, 30);
    EXPECT_EQ(tuning.combo.ComboTime, 6);
    EXPECT_EQ(tuning.tapText.speed, 25);
    EXPECT_EQ(tuning.layout.WindowSize, (Engine::Vector2{600, 700}));
    // 0.25 is exact in binary, so plain equality holds.
    EXPECT_EQ(tuning.audio.MusicVolume, 0.25f);
}

TEST_F(TuningFile, EachUnusableValueIsNamedOnceAndKeepsItsDefault) {
    struct Case {
        const char* entry;
        const char* key;
    };
    // A zero, a wrong type, a negative number and a missing key, each spoiling just one of the two
    // values.
    const Case cases[] = {
        {R"("MaxClickToCombo": 0, "ComboTime": 6)", "ComboBar.MaxClickToCombo"},
        {R"("MaxClickToCombo": "many", "ComboTime": 6)", "ComboBar.MaxClickToCombo"},
        {R"("MaxClickToCombo": 30, "ComboTime": -1)", "ComboBar.ComboTime"},
        {R"("MaxClickToCombo": 30)", "ComboBar.ComboTime"},
    };
    const Tuning defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Clears the lines of the case before, so the count below is this case's alone.
        log.Clear();
        Write(CompleteWith(c.entry));
        const Tuning tuning = Tuning::Load();
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        const std::string& line = log.Lines().front().message;
        EXPECT_NE(line.find("tuning.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.key), std::string::npos) << line;
        // The value that wasn't spoiled must still come from the file: with "many" for
        // MaxClickToCombo, ComboTime is 6 and MaxClickToCombo the default.
        const bool clickBroken = std::string(c.key) == "ComboBar.MaxClickToCombo";
        EXPECT_EQ(tuning.combo.MaxClickToCombo, clickBroken ? defaults.combo.MaxClickToCombo : 30);
        EXPECT_EQ(tuning.combo.ComboTime, clickBroken ? 6 : defaults.combo.ComboTime);
        EXPECT_EQ(tuning.sneaker.MaxChance, 250); // the rest of the file still counts
    }
}

TEST_F(TuningFile, AMissingOrBrokenFileIsOneLineAndEveryDefault) {
    // No file, JSON that breaks off, and valid JSON that is an array instead of an object. The
    // cast gives the list one element type, which a bare nullptr among strings would prevent.
    for (const char* contents : {static_cast<const char*>(nullptr), "{ \"MainKebab\": ", "[1, 2]"}) {
        SCOPED_TRACE(contents ? contents : "no file");
        log.Clear();
        // Does nothing on the first pass, when there is no file yet. The folder is taken up here
        // as well, because Write isn't called in the case without a file.
        std::filesystem::remove(folder / "tuning.json");
        Engine::Resources::UseAssetsFolder(folder.path());
        if (contents) Write(contents);
        const Tuning tuning = Tuning::Load();
        ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_NE(log.Lines().front().message.find("tuning"), std::string::npos);
        EXPECT_EQ(tuning.sneaker.MaxChance, Tuning{}.sneaker.MaxChance);
        EXPECT_EQ(tuning.combo.ComboTime, Tuning{}.combo.ComboTime);
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Scenes
