#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/core/KeyCode.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::App {

/// The vocabulary of automation scripts: one struct per kind of line, gathered in ScriptCommand.
namespace Script {

/// Where a pointer acts: at the world centre of the object found by its path in the scene tree
/// ("Canvas/Main/Sneaker"), or at a point in canvas units (y up, origin bottom-left).
struct Target {
    std::variant<std::string, Engine::Vector2> where;
};

struct RunFrames {
    int count = 1;
};
/// Frames at the fixed frame time until this much time has passed (rounded up to whole frames).
struct RunSeconds {
    double seconds = 0;
};
/// Pointer down, one frame, pointer up, one frame: a player's quickest tap.
struct Tap {
    Target target;
};
enum class PointerAction { Down, Move, Up };
/// The mouse (pointer 0), one phase at a time.
struct Pointer {
    PointerAction action = PointerAction::Down;
    Target target;
};
enum class TouchPhase { Begin, Move, End, Cancel };
/// A finger of a touch screen.
struct Touch {
    TouchPhase phase = TouchPhase::Begin;
    int finger = 0;
    Target target;
};
struct TypeText {
    std::string text;
};
/// A key pressed and released: the phone's back key is Escape.
struct PressKey {
    Engine::KeyCode key = Engine::KeyCode::Escape;
};
/// The mouse moved over the target, then its wheel turned (notches; positive scrolls up).
struct Wheel {
    Target target;
    float notches = 1;
};
struct ClockSet {
    std::int64_t unixMilliseconds = 0;
};
/// Negative moves the clock back, as a player changing the device's time would.
struct ClockAdvance {
    std::int64_t milliseconds = 0;
};
struct Focus {
    bool gained = true;
};
struct Pause {
    bool paused = true;
};
struct Screenshot {
    std::filesystem::path file;
};
struct DumpConVar {
    std::string key;
};
struct DumpObject {
    std::string path;
};
struct ExpectText {
    std::string path;
    std::string text;
};
struct ExpectActive {
    std::string path;
    bool active = true;
};
/// True when the object is in the tree (active or not).
struct ExpectExists {
    std::string path;
    bool exists = true;
};
/// An Image's fill amount, within 0.001.
struct ExpectFill {
    std::string path;
    float amount = 1;
};
struct ExpectConVar {
    std::string key;
    std::string value;
};
using Expectation = std::variant<ExpectText, ExpectActive, ExpectExists, ExpectFill, ExpectConVar>;
/// An expectation that comes true in its own time, when something outside the game has answered (a server):
/// frames run at a device's pace until it holds, for at most `seconds`.
struct Within {
    double seconds = 0;
    Expectation expectation;
};
/// The player's side of the advert on screen: watch it to its end and close it, or close it now.
enum class AdAction { Finish, Close };
struct Ad {
    AdAction action = AdAction::Finish;
};
struct Quit {};

} // namespace Script

using ScriptAction =
    std::variant<Script::RunFrames, Script::RunSeconds, Script::Tap, Script::Pointer, Script::Touch, Script::TypeText,
                 Script::PressKey, Script::Wheel,
                 Script::ClockSet, Script::ClockAdvance, Script::Focus, Script::Pause, Script::Screenshot,
                 Script::DumpConVar, Script::DumpObject, Script::ExpectText, Script::ExpectActive, Script::ExpectExists,
                 Script::ExpectFill, Script::ExpectConVar, Script::Within, Script::Ad, Script::Quit>;

/// One line of a script, parsed: what to do and where it came from, for messages.
struct ScriptCommand {
    int line = 0;
    std::string source;
    ScriptAction action;
};

} // namespace Quorlan::Tapstride::App
