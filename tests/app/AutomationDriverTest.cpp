/*
 * Runs short scripts through the automation driver on a headless game showing the button scene,
 * and checks what reached the scene, the clock, the output or the error. Input goes in as script
 * text; its effects come back through the log that the scene fills, while convars are answered by
 * a table in place of the game's own. A command that fails throws a ScriptError, which Failure
 * turns into a line and a message, so tests that call Run directly also fail if any command in
 * their script does.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "ButtonScene.h"
#include "app/IConVarInspector.h"
#include "app/ScriptError.h"
#include "platform/clock/FakeClock.h"
#include "support/app/HeadlessGame.h"

namespace Quorlan::Tapstride::App::Testing {
namespace {

class TableConVars final : public IConVarInspector {
public:
    // The transparent comparator lets find take the string_view as it is, without building a
    // string for each lookup.
    std::map<std::string, std::string, std::less<>> values;
    /// "answer" reads "none" until it has been read this many times, as a reply that is on its way.
    mutable int answerAfterReads = 0;
    [[nodiscard]] std::optional<std::string> ValueText(std::string_view key) const override {
        // The count drops on every read, so with 3 the first three reads give "none" and the
        // fourth gives "arrived". Left at 0, the first read already gives "arrived". This key
        // never looks in the table.
        if (key == "answer") return answerAfterReads-- > 0 ? "none" : "arrived";
        auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
};

class AutomationDriverTest : public testing::Test {
protected:
    ButtonSceneLog log;
    TableConVars conVars;
    // Declared last because it holds references to the log and the convars: members are built in
    // order and destroyed in reverse, so both outlive the game.
    HeadlessGame game{[this] { BuildButtonScene(log); }, &conVars};

    /// The line number of the ScriptError the script raises, with its message.
    std::pair<int, std::string> Failure(std::string_view script) {
        try {
            game.Run(script);
        } catch (const ScriptError& error) {
            return {error.line(), error.what()};
        }
        return {0, "no error"};
    }
};

TEST_F(AutomationDriverTest, TapsReachButtonsThroughThePlayersInputPath) {
    // By path, by point, by touch with another finger, and by separate down and up: each is one click.
    game.Run("tap Canvas/Button\n"
             "expect text Canvas/Label \"Clicked 1\"\n"
             "tap 320 480\n"
             "touch begin 3 Canvas/Button\n"
             "touch end 3 Canvas/Button\n"
             "down 330 470\n"
             "up 330 470\n");
    EXPECT_EQ(log.clicks, 4);
}

TEST_F(AutomationDriverTest, TapsBesideTheButtonOrDraggedOffItDoNotClick) {
    // The button spans x 220 to 420 and y 440 to 520. The tap at 20, 20 misses it, and the second
    // press starts on it but is released at 600, 900, outside.
    game.Run("tap 20 20\n"
             "down Canvas/Button\n"
             "move 600 900\n"
             "up 600 900\n");
    EXPECT_EQ(log.clicks, 0);
}

TEST_F(AutomationDriverTest, ExpectationsThatHoldPass) {
    game.Run("expect text Canvas/Label Hello\n"
             "expect active Canvas/Button true\n"
             "expect active Canvas/Hidden false\n"
             "expect exists Canvas/Hidden\n"
             "expect exists Canvas/Nothing false\n"
             "expect fill Canvas/Bar 0.25\n");
}

TEST_F(AutomationDriverTest, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        std::string_view script;
        int line;
        std::string_view messagePart;
    };
    const Case cases[] = {
        {"frames 1\nexpect text Canvas/Label \"Bye\"", 2, "expected text \"Bye\" at 'Canvas/Label', found \"Hello\""},
        {"expect active Canvas/Hidden true", 1, "expected 'Canvas/Hidden' to be active, it is inactive"},
        {"frames 1\n\ntap Canvas/Missing", 3, "no object at 'Canvas/Missing'"},
        {"tap Canvas/Hidden", 1, "'Canvas/Hidden' is not active"},
        {"expect text Canvas/Bar x", 1, "'Canvas/Bar' has no Text"},
        {"expect fill Canvas/Bar 0.5", 1, "expected fill 0.5 at 'Canvas/Bar', found 0.25"},
        {"expect exists Canvas/Button false", 1, "not to exist"},
        {"expect convar missing_key 1", 1, "no convar 'missing_key'"},
        {"dump object Nowhere", 1, "no object at 'Nowhere'"},
        {"frames 1\nad finish", 2, "no advert is on screen"},
    };
    for (const Case& c : cases) {
        auto [line, message] = Failure(c.script);
        EXPECT_EQ(line, c.line) << c.script;
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
        // The prefix is the script's name and the line. It is checked apart from the message part,
        // so each row only has to hold the words that differ.
        EXPECT_TRUE(message.starts_with("test:" + std::to_string(c.line) + ": ")) << message;
    }
}

TEST_F(AutomationDriverTest, QuitEndsTheScriptThere) {
    // The second line would fail if it ran, since the label reads "Hello", so Run returning
    // normally already shows that the script ended at quit.
    game.Run("quit\nexpect text Canvas/Label \"never checked\"");
    EXPECT_TRUE(game.run().driver().stopped());
}

TEST_F(AutomationDriverTest, ClockCommandsAndFramesMoveTheFakeClock) {
    Platform::FakeClock& clock = *game.run().clock();
    // The script gives the time in seconds while the clock reports milliseconds, hence the three
    // extra zeros.
    game.Run("clock set 1700000000");
    EXPECT_EQ(clock.NowUnixMilliseconds(), 1'700'000'000'000);
    game.Run("clock advance 90.5");
    EXPECT_EQ(clock.NowUnixMilliseconds(), 1'700'000'090'500);
    game.Run("clock advance -0.5");
    EXPECT_EQ(clock.NowUnixMilliseconds(), 1'700'000'090'000);
    // Frames are 1/60 s: 60 of them move the clock by exactly a second, rounding spread over the frames.
    game.Run("frames 60");
    EXPECT_EQ(clock.NowUnixMilliseconds(), 1'700'000'091'000);
    // The counter runs on over all scripts given to this game, so only the difference tells what
    // the next one ran: 0.5 s at 60 frames a second is 30.
    std::uint64_t before = game.run().driver().framesRun();
    game.Run("seconds 0.5");
    EXPECT_EQ(game.run().driver().framesRun() - before, 30u);
    EXPECT_EQ(clock.NowUnixMilliseconds(), 1'700'000'091'500);
}

TEST_F(AutomationDriverTest, AppEventsAndTypedTextReachComponents) {
    game.Run("focus lost\npause on\npause off\nfocus gained\ntype \"héllo 1\"");
    EXPECT_EQ(log.appEvents, (std::vector<std::string>{"focus false", "pause true", "pause false", "focus true"}));
    // The scene adds the input text to the log on every frame, so text left in place for a second
    // frame would show up twice. The accented letter checks that characters beyond ASCII come
    // through whole.
    EXPECT_EQ(log.typed, "héllo 1");
}

TEST_F(AutomationDriverTest, ConVarsAreReadThroughTheGamesInspector) {
    conVars.values["player_cash"] = "2.5";
    conVars.values["sound_on"] = "True";
    // Expected values need not match the stored text exactly: 2.50 equals 2.5 as a number and true
    // matches True whatever the case. The dump prints the text as stored, and so does the error
    // below.
    game.Run("expect convar player_cash 2.50\nexpect convar sound_on true\ndump convar player_cash");
    EXPECT_EQ(game.output(), "convar player_cash 2.5\n");
    auto [line, message] = Failure("expect convar sound_on false");
    EXPECT_EQ(line, 1);
    EXPECT_NE(message.find("expected convar sound_on to be \"false\", it is \"True\""), std::string::npos) << message;
}

TEST_F(AutomationDriverTest, WithinRunsFramesUntilTheExpectationHoldsOrTheTimeIsUp) {
    // Three reads give "none" and the fourth succeeds, which leaves three gaps between looks and
    // so three frames.
    conVars.answerAfterReads = 3;
    std::uint64_t before = game.run().driver().framesRun();
    game.Run("within 5 expect convar answer arrived");
    EXPECT_EQ(game.run().driver().framesRun() - before, 3u) << "a frame between two looks, none after";

    auto [line, message] = Failure("frames 1\nwithin 0.05 expect text Canvas/Label Never");
    // The error carries the line of the within command, and its usual message is extended by the
    // time that was waited.
    EXPECT_EQ(line, 2);
    EXPECT_NE(message.find("expected text \"Never\" at 'Canvas/Label', found \"Hello\" (waited 0.05 s)"),
              std::string::npos)
        << message;
}

TEST_F(AutomationDriverTest, DumpObjectShowsStateRectTextsAndFills) {
    game.Run("frames 1\ndump object Canvas/Label\ndump object Canvas/Bar\ndump object Canvas");
    std::string out = game.output();
    EXPECT_NE(out.find("object Canvas/Label\n  active: true (in hierarchy true)\n"), std::string::npos) << out;
    // The label is placed by its centre but dumped by its corner: 320 - 400 / 2 = 120 and 700 - 60
    // / 2 = 670.
    EXPECT_NE(out.find("  rect: x 120 y 670 width 400 height 60\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  text: \"Hello\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  image: filled, fill 0.25\n"), std::string::npos) << out;
    // Children are numbered from 0 in the order the scene creates them, so adding one before
    // Hidden changes this number.
    EXPECT_NE(out.find("  child 3: Hidden (inactive)\n"), std::string::npos) << out;
}

TEST_F(AutomationDriverTest, ScreenshotWritesAPngOfTheCanvas) {
    // The test does not make the shots folder itself before asking for the screenshot.
    std::filesystem::path file = game.folder() / "shots" / "frame.png";
    game.Run("frames 2\nscreenshot \"" + file.string() + "\"");
    std::ifstream png(file, std::ios::binary);
    ASSERT_TRUE(png) << file;
    // A PNG opens with an 8-byte signature, then the header chunk's length and type at 4 bytes
    // each. The width therefore starts at byte 16 and the height at byte 20, and 24 bytes hold
    // them both.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, header));
    // PNG stores its numbers with the highest byte first, so they are put together by shifts,
    // which work the same whatever the machine's own byte order.
    auto bigEndian = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 640);
    EXPECT_EQ(bigEndian(20), 960);
}

TEST_F(AutomationDriverTest, AnUnwritableScreenshotIsAScriptError) {
    // A plain file stands where the path needs a folder, so nothing can be written below it. The
    // failure must arrive as a ScriptError with its line, not as a file system exception.
    std::filesystem::path blocker = game.folder() / "file";
    std::ofstream(blocker) << "x";
    auto [line, message] = Failure("frames 1\nscreenshot \"" + (blocker / "shot.png").string() + "\"");
    EXPECT_EQ(line, 2);
    EXPECT_NE(message.find("shot.png"), std::string::npos) << message;
}

} // namespace
} // namespace Quorlan::Tapstride::App::Testing
