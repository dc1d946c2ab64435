/*
 * Turns script text into a list of ScriptCommand, checking the form of the lines but not whether
 * objects or keys exist. Parse cuts the text into lines, TokenizeScriptLine cuts a line into
 * words, and ParseWords finds the first word in the Commands table and hands its parser the whole
 * list, so arguments start at index 1. Parsers check the word count before they index, then
 * convert through the shared helpers. A LineError, or the tokenizer's std::invalid_argument, is
 * rethrown by Parse as ScriptError, so the first bad line ends the parse.
 */
#include "app/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "app/Quoting.h"
#include "app/RunLimits.h"
#include "app/ScriptError.h"
#include "app/ScriptTokenizer.h"

namespace Quorlan::Tapstride::App {
namespace {

using Words = std::vector<std::string>;

// Bounds that catch slips (a missing decimal point, an extra digit) without limiting real use.
constexpr double MaximumSeconds = 1'000'000;
// Fingers count from 0, so 0 to 31 are accepted.
constexpr int MaximumFinger = 31;
// Clock values in seconds: far beyond any date the game handles, still exact in milliseconds.
constexpr double MaximumClockSeconds = 1e11;

/// A line that does not parse; the caller adds the script name and line number.
class LineError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Succeeds only when the whole word is one finite number: "2.5" gives 2.5, while "5s" stops early
// with end before last and gives nullopt. An empty word also gives nullopt.
std::optional<double> ToNumber(std::string_view word) {
    double value = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // std::from_chars does not accept a leading '+', so it is stepped over by hand.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    // std::from_chars reads "inf" and "nan" as numbers. Refusing them here lets callers check
    // ranges with plain comparisons, which a NaN would slip through.
    if (error != std::errc{} || end != last || first == last || !std::isfinite(value)) return std::nullopt;
    return value;
}

double Number(std::string_view word, std::string_view what) {
    if (auto value = ToNumber(word)) return *value;
    throw LineError(std::string(what) + " must be a number, not " + SingleQuoted(word));
}

// Both bounds are inclusive. "1.5" fails because reading stops at the dot, and a number too large
// for int fails through the error code, so both get the same message as a value out of range.
// Unlike ToNumber, a leading '+' is refused.
int WholeNumber(std::string_view word, std::string_view what, int minimum, int maximum) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < minimum || value > maximum) {
        throw LineError(std::string(what) + " must be a whole number from " + std::to_string(minimum) + " to " +
                        std::to_string(maximum) + ", not " + SingleQuoted(word));
    }
    return value;
}

// Takes seconds, fractions allowed, and rounds to the nearest millisecond: "1.5" becomes 1500. The
// range check comes before the conversion, so the product is at most 1e14 in size and fits
// std::int64_t.
std::int64_t Milliseconds(std::string_view word, std::string_view what, double minimumSeconds) {
    double seconds = Number(word, what);
    if (seconds < minimumSeconds || seconds > MaximumClockSeconds) {
        throw LineError(std::string(what) + " is out of range: " + SingleQuoted(word));
    }
    return static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

// Returns true for the word given as yes, so the order of the two words at the call decides the
// meaning. Case matters: "On" is neither "on" nor "off".
bool Choice(std::string_view word, std::string_view yes, std::string_view no, std::string_view what) {
    if (word == yes) return true;
    if (word == no) return false;
    throw LineError(std::string(what) + " must be " + std::string(yes) + " or " + std::string(no) + ", not " +
                    SingleQuoted(word));
}

/// The words after the command (and its sub-command), checked for count.
void ExpectCount(const Words& words, std::size_t first, std::size_t minimum, std::size_t maximum,
                 std::string_view usage) {
    // The subtraction is unsigned and would wrap if there were fewer words than first. Callers
    // passing 1 rely on the command word being present; ParseTouch checks its own count before a
    // target is read from index 3.
    std::size_t count = words.size() - first;
    if (count < minimum || count > maximum) throw LineError("usage: " + std::string(usage));
}

// Reads the target from index first to the end of the list, so nothing may follow it there. One
// word is taken as a path, even if it looks like a number; two words must both be numbers, so a
// path with a space needs quotes.
Script::Target ParseTarget(const Words& words, std::size_t first, std::string_view usage) {
    ExpectCount(words, first, 1, 2, usage);
    if (words.size() - first == 1) return {words[first]};
    auto x = ToNumber(words[first]);
    auto y = ToNumber(words[first + 1]);
    if (!x || !y) {
        throw LineError("a point is two numbers (x y in canvas units), not " + SingleQuoted(words[first]) + " " +
                        SingleQuoted(words[first + 1]));
    }
    return {Engine::Vector2(static_cast<float>(*x), static_cast<float>(*y))};
}

ScriptAction ParseFrames(const Words& w) {
    ExpectCount(w, 1, 1, 1, "frames COUNT");
    // A count of 0 is refused: the line must run at least one frame.
    return Script::RunFrames{WholeNumber(w[1], "the frame count", 1, MaximumFrames)};
}

ScriptAction ParseSeconds(const Words& w) {
    ExpectCount(w, 1, 1, 1, "seconds SECONDS");
    double seconds = Number(w[1], "the time");
    if (seconds <= 0 || seconds > MaximumSeconds)
        throw LineError("the time must be above 0, not " + SingleQuoted(w[1]));
    return Script::RunSeconds{seconds};
}

ScriptAction ParseTap(const Words& w) {
    return Script::Tap{ParseTarget(w, 1, "tap PATH | tap X Y")};
}

// Shared by down, move and up: the table entry supplies the action, and w[0] puts the command as
// written into the usage text.
ScriptAction ParsePointer(const Words& w, Script::PointerAction action) {
    return Script::Pointer{action, ParseTarget(w, 1, w[0] + " PATH | " + w[0] + " X Y")};
}

// Every phase needs a finger and a target, end and cancel included. In "touch begin 2 40 60" the
// phase is at index 1, the finger at 2 and the point starts at 3.
ScriptAction ParseTouch(const Words& w) {
    constexpr std::string_view usage = "touch begin|move|end|cancel FINGER (PATH | X Y)";
    ExpectCount(w, 1, 3, 4, usage);
    // Left unset because every branch below either assigns it or throws.
    Script::TouchPhase phase;
    if (w[1] == "begin") {
        phase = Script::TouchPhase::Begin;
    } else if (w[1] == "move") {
        phase = Script::TouchPhase::Move;
    } else if (w[1] == "end") {
        phase = Script::TouchPhase::End;
    } else if (w[1] == "cancel") {
        phase = Script::TouchPhase::Cancel;
    } else {
        throw LineError("usage: " + std::string(usage));
    }
    int finger = WholeNumber(w[2], "the finger", 0, MaximumFinger);
    return Script::Touch{phase, finger, ParseTarget(w, 3, usage)};
}

ScriptAction ParseType(const Words& w) {
    ExpectCount(w, 1, 1, 1, "type TEXT (in \"quotes\" when it has spaces)");
    // The tokenizer has already resolved quotes and escapes, so the text is stored as it is: a \n
    // written in quotes is a real line break here.
    return Script::TypeText{w[1]};
}

ScriptAction ParseKey(const Words& w) {
    constexpr std::string_view usage = "key escape|return|backspace|delete|tab|left|right|home|end";
    ExpectCount(w, 1, 1, 1, usage);
    static const std::pair<std::string_view, Engine::KeyCode> keys[] = {{"escape", Engine::KeyCode::Escape},
                                                                        {"return", Engine::KeyCode::Return},
                                                                        {"backspace", Engine::KeyCode::Backspace},
                                                                        {"delete", Engine::KeyCode::Delete},
                                                                        {"tab", Engine::KeyCode::Tab},
                                                                        {"left", Engine::KeyCode::LeftArrow},
                                                                        {"right", Engine::KeyCode::RightArrow},
                                                                        {"home", Engine::KeyCode::Home},
                                                                        {"end", Engine::KeyCode::End}};
    // Names match exactly, in lower case. A new key needs a row in the table and its name in the
    // usage text.
    for (const auto& [name, key] : keys)
        if (w[1] == name) return Script::PressKey{key};
    throw LineError("usage: " + std::string(usage));
}

ScriptAction ParseWheel(const Words& w) {
    constexpr std::string_view usage = "wheel PATH NOTCHES | wheel X Y NOTCHES";
    ExpectCount(w, 1, 2, 3, usage);
    // The notches come last, after a target of one or two words, so the last word is cut off and
    // the rest goes to ParseTarget. "wheel 10 20 -3" leaves "wheel 10 20", with the command still
    // at index 0 and the target at 1.
    Words target(w.begin(), w.end() - 1);
    const double notches = Number(w.back(), "the notches");
    if (notches == 0 || std::fabs(notches) > 1000) throw LineError("the notches must be from -1000 to 1000, not 0");
    return Script::Wheel{ParseTarget(target, 1, usage), static_cast<float>(notches)};
}

ScriptAction ParseClock(const Words& w) {
    ExpectCount(w, 1, 2, 2, "clock set UNIX_SECONDS | clock advance SECONDS");
    // Setting the clock starts at 0, while advancing also takes negative values down to the same
    // limit, because a script may move the clock back.
    if (w[1] == "set") return Script::ClockSet{Milliseconds(w[2], "the time", 0)};
    if (w[1] == "advance") return Script::ClockAdvance{Milliseconds(w[2], "the time", -MaximumClockSeconds)};
    throw LineError("usage: clock set UNIX_SECONDS | clock advance SECONDS");
}

ScriptAction ParseFocus(const Words& w) {
    ExpectCount(w, 1, 1, 1, "focus lost|gained");
    return Script::Focus{Choice(w[1], "gained", "lost", "focus")};
}

ScriptAction ParsePause(const Words& w) {
    ExpectCount(w, 1, 1, 1, "pause on|off");
    return Script::Pause{Choice(w[1], "on", "off", "pause")};
}

ScriptAction ParseScreenshot(const Words& w) {
    ExpectCount(w, 1, 1, 1, "screenshot FILE");
    return Script::Screenshot{std::filesystem::path(w[1])};
}

ScriptAction ParseDump(const Words& w) {
    ExpectCount(w, 1, 2, 2, "dump convar KEY | dump object PATH");
    if (w[1] == "convar") return Script::DumpConVar{w[2]};
    if (w[1] == "object") return Script::DumpObject{w[2]};
    throw LineError("usage: dump convar KEY | dump object PATH");
}

// Expects "expect" at index 0, the kind at 1 and the path or key at 2. ParseExpect and ParseWithin
// share it, so a new kind works in both forms.
Script::Expectation ParseExpectation(const Words& w) {
    constexpr std::string_view usage = "expect text PATH TEXT | expect active PATH true|false | "
                                       "expect exists PATH [true|false] | expect fill PATH AMOUNT | "
                                       "expect convar KEY VALUE";
    // At least three words are needed before the kind is known; each branch then checks its own
    // exact count and reports a narrower usage.
    if (w.size() < 3) throw LineError("usage: " + std::string(usage));
    const std::string& what = w[1];
    if (what == "text") {
        ExpectCount(w, 1, 3, 3, "expect text PATH TEXT");
        return Script::ExpectText{w[2], w[3]};
    }
    if (what == "active") {
        ExpectCount(w, 1, 3, 3, "expect active PATH true|false");
        return Script::ExpectActive{w[2], Choice(w[3], "true", "false", "the state")};
    }
    if (what == "exists") {
        ExpectCount(w, 1, 2, 3, "expect exists PATH [true|false]");
        // The state may be left out and then means true. The size test comes first, so w[3] is
        // read only when a fourth word exists.
        return Script::ExpectExists{w[2], w.size() == 3 || Choice(w[3], "true", "false", "the state")};
    }
    if (what == "fill") {
        ExpectCount(w, 1, 3, 3, "expect fill PATH AMOUNT");
        return Script::ExpectFill{w[2], static_cast<float>(Number(w[3], "the fill amount"))};
    }
    if (what == "convar") {
        ExpectCount(w, 1, 3, 3, "expect convar KEY VALUE");
        return Script::ExpectConVar{w[2], w[3]};
    }
    throw LineError("usage: " + std::string(usage));
}

ScriptAction ParseExpect(const Words& w) {
    // Unwraps the Expectation and stores the struct inside it as a ScriptAction. This compiles
    // only while each alternative of Expectation is also one of ScriptAction, so a new expectation
    // must be added to both.
    return std::visit([](auto&& expectation) -> ScriptAction { return expectation; }, ParseExpectation(w));
}

ScriptAction ParseWithin(const Words& w) {
    constexpr std::string_view usage = "within SECONDS expect ...";
    if (w.size() < 3 || w[2] != "expect") throw LineError("usage: " + std::string(usage));
    const double seconds = Number(w[1], "the time");
    if (seconds <= 0 || seconds > MaximumSeconds)
        throw LineError("the time must be above 0, not " + SingleQuoted(w[1]));
    // Drops "within SECONDS" so that "expect" lands at index 0, where ParseExpectation counts
    // from.
    return Script::Within{seconds, ParseExpectation(Words(w.begin() + 2, w.end()))};
}

ScriptAction ParseAd(const Words& w) {
    ExpectCount(w, 1, 1, 1, "ad finish|close");
    const bool finish = Choice(w[1], "finish", "close", "the advert's ending");
    return Script::Ad{finish ? Script::AdAction::Finish : Script::AdAction::Close};
}

ScriptAction ParseQuit(const Words& w) {
    ExpectCount(w, 1, 0, 0, "quit");
    return Script::Quit{};
}

using CommandParser = std::function<ScriptAction(const Words&)>;

// The name is a view and does not own its text, so entries must use string literals or other text
// that outlives the table.
struct CommandEntry {
    std::string_view name;
    CommandParser parse;
};

// Built on the first call and kept for the rest of the run. A new command needs one row here.
const std::vector<CommandEntry>& Commands() {
    static const std::vector<CommandEntry> commands = {
        {"frames", ParseFrames},
        {"seconds", ParseSeconds},
        {"tap", ParseTap},
        {"down", [](const Words& w) { return ParsePointer(w, Script::PointerAction::Down); }},
        {"move", [](const Words& w) { return ParsePointer(w, Script::PointerAction::Move); }},
        {"up", [](const Words& w) { return ParsePointer(w, Script::PointerAction::Up); }},
        {"touch", ParseTouch},
        {"type", ParseType},
        {"key", ParseKey},
        {"wheel", ParseWheel},
        {"clock", ParseClock},
        {"focus", ParseFocus},
        {"pause", ParsePause},
        {"screenshot", ParseScreenshot},
        {"dump", ParseDump},
        {"expect", ParseExpect},
        {"within", ParseWithin},
        {"ad", ParseAd},
        {"quit", ParseQuit},
    };
    return commands;
}

// The list must not be empty; Parse skips blank and comment lines before calling this.
ScriptAction ParseWords(const Words& words) {
    for (const CommandEntry& command : Commands()) {
        if (command.name == words[0]) return command.parse(words);
    }
    throw LineError("unknown command " + SingleQuoted(words[0]));
}

} // namespace

std::vector<ScriptCommand> ScriptParser::Parse(std::string_view text, const std::string& scriptName) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::size_t start = 0;
    // The test is <= so that start can equal the size: a text ending in a line break gives one
    // last empty line, which is skipped. After the last line, start becomes size + 1 and the loop
    // ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // The position and line number move on before parsing, so the continue below cannot repeat
        // a line and skipped lines still count in messages.
        start = end + 1;
        try {
            Words words = TokenizeScriptLine(line);
            if (words.empty()) continue;
            // With CRLF line ends the '\r' remains after the cut at '\n'. The tokenizer treats it
            // as a space; here it is removed from the source text kept for messages.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            commands.push_back({lineNumber, std::string(line), ParseWords(words)});
        } catch (const std::invalid_argument& error) {
            // LineError derives from std::invalid_argument, so this one handler serves both the
            // tokenizer and the parsers.
            throw ScriptError(scriptName, lineNumber, error.what());
        }
    }
    return commands;
}

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(file.string(), 0, "cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until Parse returns, and the commands hold their own copies of
    // the text, so no view outlives it. An empty file gives an empty list.
    return Parse(text.str(), file.string());
}

} // namespace Quorlan::Tapstride::App
