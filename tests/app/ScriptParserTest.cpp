/*
 * Checks how script text becomes a list of commands, each with its line number and one action held
 * in a variant. Tests of good input go through Parse or Only and read the typed action. Refused
 * lines sit in a table whose shared test body places them in the middle of a valid script and
 * checks the line and message of the ScriptError. No command is carried out here, so the canvas
 * paths need not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptError.h"
#include "app/ScriptParser.h"

namespace Quorlan::Tapstride::App {
namespace {

std::vector<ScriptCommand> Parse(std::string_view text) {
    // The second argument is the name that error messages begin with; no file of that name is
    // opened.
    return ScriptParser::Parse(text, "test.txt");
}

// Parses text that must hold exactly one command and returns its action as a T. The commands are
// static so that the returned reference stays valid after the return. There is one such vector per
// T, so a second call with the same T invalidates the reference from the first; calls with
// different types do not disturb each other.
template <class T> const T& Only(std::string_view text) {
    static std::vector<ScriptCommand> commands;
    commands = Parse(text);
    EXPECT_EQ(commands.size(), 1u);
    // With no commands, at(0) throws rather than reading past the end, because the size check
    // above lets the test go on.
    const T* action = std::get_if<T>(&commands.at(0).action);
    if (action == nullptr) throw std::logic_error("another command kind");
    return *action;
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    auto commands = Parse("# a script\n\n  frames 3   # settle\r\n\ttap Canvas/Main/Sneaker\nquit");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(std::get<Script::RunFrames>(commands[0].action).count, 3);
    EXPECT_EQ(std::get<std::string>(std::get<Script::Tap>(commands[1].action).target.where), "Canvas/Main/Sneaker");
    EXPECT_TRUE(std::holds_alternative<Script::Quit>(commands[2].action));
}

TEST(ScriptParser, TargetsArePathsOrCanvasPoints) {
    // `where` is a variant: two numbers give a Vector2, a single word gives a path.
    auto point = std::get<Engine::Vector2>(Only<Script::Tap>("tap 320 480.5").target.where);
    EXPECT_EQ(point, Engine::Vector2(320, 480.5f));
    // The quotes keep a name with a space together as one word and are not part of the path.
    EXPECT_EQ(std::get<std::string>(Only<Script::Pointer>("down \"Canvas/Shop Window/Buy\"").target.where),
              "Canvas/Shop Window/Buy");
    // A '#' inside a name is part of it; only a word that begins with '#' starts a comment.
    EXPECT_EQ(std::get<std::string>(Only<Script::Pointer>("up Canvas/Row#2").target.where), "Canvas/Row#2");

    // After the phase comes the finger and then the target, so 2 is the finger and 10 -5 the
    // point. Coordinates may be negative.
    const auto& touch = Only<Script::Touch>("touch end 2 10 -5");
    EXPECT_EQ(touch.phase, Script::TouchPhase::End);
    EXPECT_EQ(touch.finger, 2);
    EXPECT_EQ(std::get<Engine::Vector2>(touch.target.where), Engine::Vector2(10, -5));
    EXPECT_EQ(Only<Script::Pointer>("move 1 2").action, Script::PointerAction::Move);
}

TEST(ScriptParser, ReadsValuesOfEveryKind) {
    EXPECT_DOUBLE_EQ(Only<Script::RunSeconds>("seconds 3.5").seconds, 3.5);
    // Clock commands take seconds and store whole milliseconds: 1704067200.25 x 1000 =
    // 1704067200250.
    EXPECT_EQ(Only<Script::ClockSet>("clock set 1704067200.25").unixMilliseconds, 1'704'067'200'250);
    // A negative step is accepted and turns the clock back: -90 seconds becomes -90000 ms.
    EXPECT_EQ(Only<Script::ClockAdvance>("clock advance -90").milliseconds, -90'000);
    EXPECT_FALSE(Only<Script::Focus>("focus lost").gained);
    EXPECT_TRUE(Only<Script::Pause>("pause on").paused);
    // In the raw literal the parser receives the backslashes themselves, and must turn \" into a
    // quote and \n into a newline.
    EXPECT_EQ(Only<Script::TypeText>(R"(type "say \"hi\"\n")").text, "say \"hi\"\n");
    EXPECT_EQ(Only<Script::PressKey>("key escape").key, Engine::KeyCode::Escape);
    // The last word is the number of notches, and what precedes it is the target: the point 10 20
    // here, a path in the next check.
    EXPECT_FLOAT_EQ(Only<Script::Wheel>("wheel 10 20 -2.5").notches, -2.5f);
    EXPECT_EQ(std::get<std::string>(Only<Script::Wheel>("wheel Canvas/List 3").target.where), "Canvas/List");
    EXPECT_EQ(Only<Script::Screenshot>("screenshot out/shot.png").file, "out/shot.png");
    EXPECT_EQ(Only<Script::DumpConVar>("dump convar player_cash").key, "player_cash");
    EXPECT_EQ(Only<Script::DumpObject>("dump object Canvas").path, "Canvas");
    EXPECT_EQ(Only<Script::Ad>("ad finish").action, Script::AdAction::Finish);
    EXPECT_EQ(Only<Script::Ad>("ad close").action, Script::AdAction::Close);

    const auto& text = Only<Script::ExpectText>(R"(expect text Canvas/Cash "1.5 K")");
    EXPECT_EQ(text.path, "Canvas/Cash");
    EXPECT_EQ(text.text, "1.5 K");
    EXPECT_FALSE(Only<Script::ExpectActive>("expect active Canvas/Popup false").active);
    // Leaving out the last word means true, so this form and an explicit false are both covered.
    EXPECT_TRUE(Only<Script::ExpectExists>("expect exists Canvas/Popup").exists);
    EXPECT_FALSE(Only<Script::ExpectExists>("expect exists Canvas/Popup false").exists);
    EXPECT_FLOAT_EQ(Only<Script::ExpectFill>("expect fill Canvas/Bar 0.25").amount, 0.25f);
    // `within` wraps a complete expect command, held in a variant of its own. The ConVar value
    // stays text, so "100" is compared as a string.
    const auto& within = Only<Script::Within>("within 2.5 expect convar player_gold 100");
    EXPECT_DOUBLE_EQ(within.seconds, 2.5);
    EXPECT_EQ(std::get<Script::ExpectConVar>(within.expectation).value, "100");
    const auto& conVar = Only<Script::ExpectConVar>("expect convar player_cash 12.5");
    EXPECT_EQ(conVar.key, "player_cash");
    EXPECT_EQ(conVar.value, "12.5");
}

// `line` must be a single script line, and `messagePart` a piece of the message it should cause.
struct BadLine {
    std::string_view line;
    std::string_view messagePart;
};

class ScriptParserRejects : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserRejects, NamingTheLineNumber) {
    // Good lines first: the error must name the bad line, not the first line or the count of commands.
    std::string script = "frames 1\n# comment\n\n" + std::string(GetParam().line) + "\nframes 2\n";
    try {
        (void)Parse(script);
        FAIL() << "accepted: " << GetParam().line;
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 4);
        std::string message = error.what();
        EXPECT_TRUE(message.starts_with("test.txt:4: ")) << message;
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    }
}

// Some cases look valid at first sight: "nan" is refused as a number, a wheel turn of 0 notches is
// refused, and text may not follow a closing quote directly. `within` accepts an expectation but
// not a tap, and an incomplete expectation inside it is reported with the usage of expect.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParserRejects,
    testing::Values(BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"frames", "usage: frames COUNT"},
                    BadLine{"frames 0", "from 1 to"}, BadLine{"frames 2.5", "whole number"},
                    BadLine{"frames 10 20", "usage: frames COUNT"}, BadLine{"seconds -1", "above 0"},
                    BadLine{"seconds abc", "must be a number, not 'abc'"}, BadLine{"seconds nan", "must be a number"},
                    BadLine{"tap", "usage: tap"}, BadLine{"tap 10 y", "a point is two numbers"},
                    BadLine{"tap 1 2 3", "usage: tap"}, BadLine{"touch press 0 1 2", "usage: touch"},
                    BadLine{"touch begin -1 1 2", "the finger"}, BadLine{"touch begin 0", "usage: touch"},
                    BadLine{"clock set", "usage: clock"}, BadLine{"clock set soon", "must be a number"},
                    BadLine{"clock rewind 5", "usage: clock"}, BadLine{"focus away", "gained or lost"},
                    BadLine{"pause yes", "on or off"}, BadLine{"type a b", "usage: type"},
                    BadLine{"dump scene", "usage: dump"}, BadLine{"expect text Canvas", "usage: expect"},
                    BadLine{"expect active Canvas maybe", "true or false"},
                    BadLine{"expect fill Canvas/Bar half", "must be a number"},
                    BadLine{"expect colour Canvas red", "usage: expect"}, BadLine{"quit now", "usage: quit"},
                    BadLine{"ad skip", "finish or close"}, BadLine{"ad", "usage: ad"},
                    BadLine{"type \"unclosed", "unclosed quote"}, BadLine{"type \"a\"b", "closing quote"},
                    BadLine{"type \"\\t\"", "unknown escape"}, BadLine{"key", "usage: key"},
                    BadLine{"key space", "usage: key"}, BadLine{"wheel Canvas", "usage: wheel"},
                    BadLine{"wheel Canvas 0", "notches"}, BadLine{"wheel 1 2 up", "must be a number"},
                    BadLine{"within 2 tap Canvas", "usage: within"}, BadLine{"within 0 expect exists A", "above 0"},
                    BadLine{"within 2 expect text Canvas", "usage: expect"}));

TEST(ScriptParser, FileThatCannotBeReadIsAScriptError) {
    // An unreadable file gives the same exception type as a bad line, so a caller can handle both
    // in one place.
    EXPECT_THROW((void)ScriptParser::ParseFile("/nonexistent/script.txt"), ScriptError);
}

} // namespace
} // namespace Quorlan::Tapstride::App
