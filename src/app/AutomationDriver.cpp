/*
 * Runs a parsed script by visiting one command at a time. Input commands queue events on the
 * scripted input source and then run frames, while expectations look at the scene or the console
 * variables and throw CommandFailure on a mismatch, which Run turns into a ScriptError with the
 * script's name and line. Frames a script asks for pass through RunFrame, which moves the fake
 * clock, counts the frame and remembers a stop. That stop flag is shared: a closed game and a quit
 * command both set it, and Run looks at it before each command.
 */
#include "app/AutomationDriver.h"

#include <chrono>
#include <cmath>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/ConVarValueMatch.h"
#include "app/IConVarInspector.h"
#include "app/ObjectPath.h"
#include "app/ObjectReport.h"
#include "app/Quoting.h"
#include "app/ScriptError.h"
#include "engine/backend/IRenderer.h"
#include "engine/backend/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/clock/FakeClock.h"

namespace Quorlan::Tapstride::App {
namespace {

/// A command that cannot be carried out; Run adds the script name and line.
class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws instead of returning null, so callers can use the object directly and a wrong path fails
// the script line that named it.
Engine::GameObject& Require(const std::string& path) {
    Engine::GameObject* object = FindObjectByPath(path);
    if (object == nullptr) throw CommandFailure("no object at " + SingleQuoted(path));
    return *object;
}

} // namespace

/// Carries out one command: the visitor of ScriptAction.
class AutomationDriver::CommandRunner {
public:
    explicit CommandRunner(AutomationDriver& owner) : driver(owner), d(owner.devices) {}

    void operator()(const Script::RunFrames& c) { driver.RunFrames(c.count); }
    // Part of a frame counts as a whole one: at 1/60 s per frame, 0.51 s is 30.6 frames and runs
    // 31.
    void operator()(const Script::RunSeconds& c) {
        // The small allowance keeps 0.5 s at 30 frames instead of 31 when the division lands just above.
        driver.RunFrames(static_cast<std::int64_t>(std::ceil(c.seconds / d.frameSeconds - 1e-9)));
    }
    void operator()(const Script::Tap& c) {
        // Resolved once, before the press, so the release lands on the same point even if the
        // press moves or hides the object.
        Engine::Vector2 point = Resolve(c.target);
        d.input->Press(point, 0, 0);
        // When the game stops during the press frame, no release is queued.
        if (!driver.RunFrame()) return;
        d.input->Release(point, 0, 0);
        driver.RunFrame();
    }
    void operator()(const Script::Pointer& c) {
        Engine::Vector2 point = Resolve(c.target);
        switch (c.action) {
        case Script::PointerAction::Down: d.input->Press(point, 0, 0); break;
        case Script::PointerAction::Move: d.input->Move(point, 0, 0); break;
        case Script::PointerAction::Up: d.input->Release(point, 0, 0); break;
        }
        driver.RunFrame();
    }
    void operator()(const Script::Touch& c) {
        Engine::Vector2 point = Resolve(c.target);
        switch (c.phase) {
        case Script::TouchPhase::Begin: d.input->Press(point, c.finger, 0); break;
        case Script::TouchPhase::Move: d.input->Move(point, c.finger, 0); break;
        case Script::TouchPhase::End: d.input->Release(point, c.finger, 0); break;
        case Script::TouchPhase::Cancel: d.input->Cancel(point, c.finger); break;
        }
        driver.RunFrame();
    }
    void operator()(const Script::TypeText& c) {
        d.input->Type(c.text);
        driver.RunFrame();
    }
    void operator()(const Script::PressKey& c) {
        d.input->Key(c.key, true);
        // The key is held for one whole frame, so the game sees the press and the release in
        // separate frames.
        if (!driver.RunFrame()) return;
        d.input->Key(c.key, false);
        driver.RunFrame();
    }
    void operator()(const Script::Wheel& c) {
        Engine::Vector2 point = Resolve(c.target);
        // The pointer moves to the target first, so the notches scroll what lies under it; both
        // events are queued for the same frame.
        d.input->Move(point, 0, 0);
        d.input->Scroll({0, c.notches});
        driver.RunFrame();
    }
    void operator()(const Script::ClockSet& c) { Clock().Set(c.unixMilliseconds); }
    void operator()(const Script::ClockAdvance& c) { Clock().Advance(c.milliseconds); }
    void operator()(const Script::Focus& c) {
        d.input->App(c.gained ? Engine::AppEvent::FocusGained : Engine::AppEvent::FocusLost);
        driver.RunFrame();
    }
    void operator()(const Script::Pause& c) {
        d.input->App(c.paused ? Engine::AppEvent::Paused : Engine::AppEvent::Resumed);
        driver.RunFrame();
    }
    void operator()(const Script::Screenshot& c) { driver.SaveScreenshot(c.file); }
    void operator()(const Script::DumpConVar& c) {
        *d.output << "convar " << c.key << " " << ConVarText(c.key) << "\n" << std::flush;
    }
    void operator()(const Script::DumpObject& c) { *d.output << DescribeObject(Require(c.path), c.path) << std::flush; }
    void operator()(const Script::ExpectText& c) {
        auto text = TextOf(Require(c.path));
        if (!text) throw CommandFailure(SingleQuoted(c.path) + " has no Text");
        if (*text != c.text) {
            throw CommandFailure("expected text " + DoubleQuoted(c.text) + " at " + SingleQuoted(c.path) + ", found " +
                                 DoubleQuoted(*text));
        }
    }
    // The object has to exist even when it is expected to be inactive: a wrong path fails in
    // Require instead of passing as inactive. Absence is tested with ExpectExists.
    void operator()(const Script::ExpectActive& c) {
        bool active = Require(c.path).activeInHierarchy();
        if (active != c.active) {
            throw CommandFailure("expected " + SingleQuoted(c.path) + " to be " + (c.active ? "active" : "inactive") +
                                 ", it is " + (active ? "active" : "inactive"));
        }
    }
    void operator()(const Script::ExpectExists& c) {
        bool exists = FindObjectByPath(c.path) != nullptr;
        if (exists != c.exists) {
            throw CommandFailure("expected " + SingleQuoted(c.path) + (c.exists ? " to exist" : " not to exist"));
        }
    }
    void operator()(const Script::ExpectFill& c) {
        auto fill = FillAmountOf(Require(c.path));
        if (!fill) throw CommandFailure(SingleQuoted(c.path) + " has no Image");
        // Fill amounts are floats, so a small difference is accepted: for an expected 0.5, a found
        // 0.5005 passes and 0.502 fails.
        if (std::fabs(*fill - c.amount) > 0.001f) {
            std::ostringstream message;
            message << "expected fill " << c.amount << " at " << SingleQuoted(c.path) << ", found " << *fill;
            throw CommandFailure(message.str());
        }
    }
    void operator()(const Script::ExpectConVar& c) {
        std::string value = ConVarText(c.key);
        if (!ConVarValueMatches(value, c.value)) {
            throw CommandFailure("expected convar " + c.key + " to be " + DoubleQuoted(c.value) + ", it is " +
                                 DoubleQuoted(value));
        }
    }
    // Tries the expectation at once and again after each frame until it holds or the time is used
    // up. At 1/60 s per frame, 1 s gives a limit of 60: up to 60 frames and 61 tries. Only a
    // CommandFailure is retried, which includes an object that does not exist yet; other
    // exceptions leave at once.
    void operator()(const Script::Within& c) {
        const auto limit = static_cast<std::int64_t>(std::ceil(c.seconds / d.frameSeconds - 1e-9));
        const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(d.frameSeconds));
        // An absolute deadline rather than a fixed sleep, so the time a frame takes is not added
        // to the wait: after a 5 ms frame at 1/60 s, the sleep covers only the remaining 11.7 ms
        // or so.
        auto next = std::chrono::steady_clock::now();
        for (std::int64_t waited = 0;; ++waited) {
            try {
                std::visit(*this, c.expectation);
                return;
            } catch (const CommandFailure& failure) {
                // Checked after a failed try, so a wait of 0 s still tests the expectation once,
                // and the last frame's result is tested before giving up.
                if (waited >= limit) {
                    std::ostringstream message;
                    message << failure.what() << " (waited " << c.seconds << " s)";
                    throw CommandFailure(message.str());
                }
            }
            // What is awaited happens in real time, not in the game's: frames keep a device's pace meanwhile, so
            // that it has the time it would have on one, and the game's own timers do not race ahead of it.
            next += frameTime;
            std::this_thread::sleep_until(next);
            // A game that stops during the wait ends it without a failure, as a stop does for the
            // rest of the script.
            if (!driver.RunFrame()) return;
        }
    }
    void operator()(const Script::Ad& c) {
        if (d.adNetwork == nullptr) throw CommandFailure("this run has no advertising network");
        if (!d.adNetwork->Showing()) throw CommandFailure("no advert is on screen");
        const bool done = c.action == Script::AdAction::Finish ? d.adNetwork->Finish() : d.adNetwork->Close();
        // Finish or Close answered false, so the advert is still up; failing here keeps the script
        // from going on as if it had gone.
        if (!done) throw CommandFailure("the advert on screen cannot be closed before its countdown ends");
        // One frame lets the game react to the outcome before the next line looks at it.
        driver.RunFrame();
    }
    // Runs no frame: the flag alone makes Run return before the next command.
    void operator()(const Script::Quit&) { driver.stopRequested = true; }

private:
    /// Where a pointer command acts. An object must be active: a player cannot touch what is not shown.
    Engine::Vector2 Resolve(const Script::Target& target) {
        // A literal point is used as given, with no check of what lies there; only a path is
        // looked up and must be active.
        if (const auto* point = std::get_if<Engine::Vector2>(&target.where)) return *point;
        const std::string& path = std::get<std::string>(target.where);
        Engine::GameObject& object = Require(path);
        if (!object.activeInHierarchy()) throw CommandFailure(SingleQuoted(path) + " is not active");
        const Engine::RectTransform& rect = object.rectTransform();
        // The centre is in the rectangle's own coordinates, so it has to go through the object's
        // transform before it can serve as a pointer position.
        return rect.TransformPoint(rect.rect().center());
    }

    Platform::FakeClock& Clock() {
        if (d.clock == nullptr) throw CommandFailure("this run has no controllable clock");
        return *d.clock;
    }

    // Tells a run without an inspector from an unknown key, so the script's author can see which
    // of the two is at fault.
    std::string ConVarText(const std::string& key) {
        if (d.conVars == nullptr) throw CommandFailure("this run has no console variables to read");
        auto value = d.conVars->ValueText(key);
        if (!value) throw CommandFailure("no convar " + SingleQuoted(key));
        return *value;
    }

    AutomationDriver& driver;
    Devices& d;
};

AutomationDriver::AutomationDriver(Devices given) : devices(std::move(given)) {
    if (!devices.runFrame || devices.input == nullptr || devices.renderer == nullptr || devices.output == nullptr) {
        throw std::invalid_argument("the automation driver needs a frame, an input, a renderer and an output");
    }
    // Written as a negated comparison so that NaN is refused too. RunSeconds and Within divide by
    // this value, so it must not be zero.
    if (!(devices.frameSeconds > 0)) throw std::invalid_argument("the frame time must be above 0");
}

void AutomationDriver::Run(const std::vector<ScriptCommand>& commands, const std::string& scriptName) {
    CommandRunner runner(*this);
    for (const ScriptCommand& command : commands) {
        // A stop skips the remaining commands and returns normally, so closing the game early does
        // not count as a script failure.
        if (stopRequested) return;
        try {
            std::visit(runner, command.action);
        } catch (const ScriptError&) {
            // Passed on unchanged, so that it is not wrapped in a second script name and line.
            throw;
        } catch (const CommandFailure& failure) {
            throw ScriptError(scriptName, command.line, failure.what());
        } catch (const std::exception& error) {
            // Something the game (or a device) threw while this line ran: name the line that led to it.
            throw ScriptError(scriptName, command.line,
                              std::string("error while running '") + command.source + "': " + error.what());
        }
    }
}

// Stops at the first frame that reports a stop; a count of zero or less runs nothing and returns
// true.
bool AutomationDriver::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (!RunFrame()) return false;
    }
    return true;
}

void AutomationDriver::SaveScreenshot(const std::filesystem::path& file) {
    // Without a frame there is no picture to save. If that first frame stops the game, no file is
    // written.
    if (frames == 0 && !RunFrame()) return;
    devices.renderer->SaveScreenshot(file);
}

// The clock moves before the frame runs, so the game reads the time that belongs to this frame.
// The frame that asks to stop is still counted, and once the flag is set no further frame runs.
bool AutomationDriver::RunFrame() {
    if (stopRequested) return false;
    AdvanceClockByOneFrame();
    ++frames;
    if (!devices.runFrame()) stopRequested = true;
    return !stopRequested;
}

void AutomationDriver::AdvanceClockByOneFrame() {
    if (devices.clock == nullptr) return;
    // Computed before the frame is counted, hence the + 1. At 1/60 s the rounded totals are 17, 33
    // and 50 ms, so the clock moves by 17, 16 and 17; adding a rounded 17 each time would drift.
    // Only the difference is applied, so jumps made by clock commands are kept.
    auto total = static_cast<std::int64_t>(std::llround(static_cast<double>(frames + 1) * devices.frameSeconds * 1000));
    devices.clock->Advance(total - clockFrameMilliseconds);
    clockFrameMilliseconds = total;
}

} // namespace Quorlan::Tapstride::App
