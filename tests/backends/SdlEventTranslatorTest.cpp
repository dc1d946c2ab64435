/*
 * Feeds hand-made SDL events to a translator and checks the pointer, app, key, text and scroll
 * records it appends to a BackendEvents. The translator remembers held pointers, focus and pause
 * from one event to the next, so the order of events within a test is part of what is tested.
 * Small builders fill in the fields an event needs, and the fixture's Feed sends a sequence
 * through and hands back what gathered. Requests to the window, such as full screen, come back as
 * a return value instead, which is why some tests call Translate directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "backends/sdl/SdlEventTranslator.h"

namespace Quorlan::Tapstride::Backends::Sdl {
namespace {

using Engine::AppEvent;
using Engine::PointerEventType;

// Takes window pixels with y growing downwards, whereas the expected canvas positions have y
// growing upwards. The default `which` stands for an ordinary mouse; SDL_TOUCH_MOUSEID turns the
// event into SDL's copy of a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// x and y are fractions of the window from 0 to 1, y downwards, not pixels as for the mouse. The
// default touch id must differ from SDL_MOUSE_TOUCHID, or the translator would drop the finger as
// a copy of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Window changes share one SDL type; `kind` goes into the nested field that tells them apart.
SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

// A `repeat` other than 0 marks a key down that is generated while the key is being held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // The events go through the one fixture `translator`, so what it remembers carries over within
    // the list and into later calls, while the gathered events start empty. The returned
    // WindowRequest is dropped, so a test that cares about it must call Translate itself.
    Engine::BackendEvents Feed(std::initializer_list<SDL_Event> events) {
        Engine::BackendEvents into;
        for (const SDL_Event& event : events) {
            translator.Translate(event, window, into);
        }
        return into;
    }

    SdlEventTranslator translator;
    // A 1000 x 960 window: the canvas is centred with 180-point bars at the sides.
    Engine::PixelSize window{1000, 960};
};

TEST_F(SdlEventTranslatorTest, MouseButtonsBecomePointerZeroInCanvasUnits) {
    // The canvas begins at x = 180 and its y runs upwards from the window's bottom: (180, 960)
    // gives 180 - 180 = 0 and 960 - 960 = 0, (500, 480) gives (320, 480), and (820, 0) gives (640,
    // 960).
    auto events = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 180, 960), MouseMotion(500, 480),
                        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 820, 0),
                        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 480),
                        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 500, 480)});
    // Five events give four pointers, because the extra button X1 is not passed on. ASSERT ends
    // the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(events.pointers.size(), 4u);
    EXPECT_EQ(events.pointers[0].type, PointerEventType::Down);
    EXPECT_EQ(events.pointers[0].pointerId, 0);
    EXPECT_EQ(events.pointers[0].button, 0);
    EXPECT_EQ(events.pointers[0].position, (Engine::Vector2{0, 0})); // bottom-left of the canvas
    EXPECT_EQ(events.pointers[1].type, PointerEventType::Move);
    EXPECT_EQ(events.pointers[1].position, (Engine::Vector2{320, 480}));
    EXPECT_EQ(events.pointers[2].type, PointerEventType::Up);
    EXPECT_EQ(events.pointers[2].position, (Engine::Vector2{640, 960})); // top-right
    // SDL numbers the right button 3; on the engine side left is 0 and right is 1.
    EXPECT_EQ(events.pointers[3].button, 1);
}

TEST_F(SdlEventTranslatorTest, FingersTakeTheLowestFreeNumberAndMirroredEventsAreDropped) {
    // Finger 1001 gets number 0 and 1002 gets 1. Once 1001 lifts, 0 is free again and 1003 takes
    // it, while 1002 keeps 1 for its later move. The two mirrored events and the unknown finger
    // 4040 leave no record, so eight events make five.
    auto events =
        Feed({Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 1002, 0.25f, 1.0f),
              // SDL's mouse copy of the first touch, and its touch copy of a mouse click.
              MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480, SDL_TOUCH_MOUSEID),
              Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f),
              Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 1002, 0.25f, 0.5f),
              Finger(SDL_FINGERMOTION, 4040, 0.25f, 0.5f)}); // never went down
    // Reduced to type and number, one comparison covers the order, the numbering and the absence
    // of the dropped events.
    std::vector<std::pair<PointerEventType, int>> seen;
    for (const auto& pointer : events.pointers) {
        seen.emplace_back(pointer.type, pointer.pointerId);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<PointerEventType, int>>{{PointerEventType::Down, 0},
                                                                   {PointerEventType::Down, 1},
                                                                   {PointerEventType::Up, 0},
                                                                   {PointerEventType::Down, 0},
                                                                   {PointerEventType::Move, 1}}));
    // Finger positions are fractions of the window: a quarter across is 70 canvas units into the canvas.
    EXPECT_EQ(events.pointers[1].position, (Engine::Vector2{70, 0}));
}

TEST_F(SdlEventTranslatorTest, AFingerDoesNotTakeNumberZeroWhileTheMouseHoldsIt) {
    // Mouse and fingers draw on the same numbers. If both held 0, the release of one would look
    // like the release of the other.
    auto events =
        Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480), Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f)});
    ASSERT_EQ(events.pointers.size(), 2u);
    EXPECT_EQ(events.pointers[1].pointerId, 1);
}

TEST_F(SdlEventTranslatorTest, FocusAndPauseAreReportedOnlyWhenTheyChange) {
    // The first SHOWN reports nothing because the translator does not start out paused. The second
    // FOCUS_GAINED repeats a known state, and HIDDEN comes when MINIMIZED has already paused.
    // RESTORED lifts that pause, which leaves nothing for the last SHOWN to do, so nine events
    // make five reports.
    auto events = Feed({WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                        WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
                        WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_SHOWN),
                        WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(events.app, (std::vector<AppEvent>{AppEvent::FocusGained, AppEvent::Paused, AppEvent::FocusLost,
                                                 AppEvent::Resumed, AppEvent::FocusGained}));
}

TEST_F(SdlEventTranslatorTest, ClosingLosesFocusAndPausesBeforeQuittingOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting first closes what is still open: the focus gained here is lost and the running app
    // is paused. The second quit adds nothing.
    auto events = Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), quit, quit});
    EXPECT_EQ(events.app, (std::vector<AppEvent>{AppEvent::FocusGained, AppEvent::FocusLost, AppEvent::Paused,
                                                 AppEvent::QuitRequested}));

    // A new translator that never had the focus and is already paused has neither to report again,
    // so only QuitRequested follows the first Paused.
    SdlEventTranslator minimised;
    Engine::BackendEvents into;
    minimised.Translate(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), window, into);
    minimised.Translate(quit, window, into);
    EXPECT_EQ(into.app, (std::vector<AppEvent>{AppEvent::Paused, AppEvent::QuitRequested}));
}

TEST_F(SdlEventTranslatorTest, LosingFocusCancelsPointersStillDown) {
    // The mouse holds 0 and the finger 1 when the focus goes. The cancel frees both, so the two
    // releases after it find no held pointer and the count stays at two downs and two cancels.
    auto events =
        Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480),
              Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
              // Their releases after the cancel belong to nothing.
              MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 480), Finger(SDL_FINGERUP, 9, 0.5f, 0.5f)});
    ASSERT_EQ(events.pointers.size(), 4u);
    // The finger is cancelled before the mouse; these indices depend on that order.
    EXPECT_EQ(events.pointers[2].type, PointerEventType::Cancel);
    EXPECT_EQ(events.pointers[2].pointerId, 1);
    EXPECT_EQ(events.pointers[3].type, PointerEventType::Cancel);
    EXPECT_EQ(events.pointers[3].pointerId, 0);
}

TEST_F(SdlEventTranslatorTest, KeysTextAndFullScreen) {
    Engine::BackendEvents into;
    // F11 is answered by the return value alone and leaves no entry in `into.keys`. Its repeat is
    // refused, since a held key would otherwise flip the window back and forth.
    EXPECT_EQ(translator.Translate(Key(SDL_KEYDOWN, SDLK_F11), window, into), WindowRequest::ToggleFullscreen);
    EXPECT_EQ(translator.Translate(Key(SDL_KEYDOWN, SDLK_F11, 1), window, into), WindowRequest::None);
    // Seven events leave five keys. Escape's repeat is dropped but Backspace's is kept, so holding
    // it goes on deleting; the letter is not reported as a key; and the Back key SDLK_AC_BACK
    // arrives as Escape.
    for (const SDL_Event& event :
         {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), Key(SDL_KEYUP, SDLK_ESCAPE),
          Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), Key(SDL_KEYDOWN, SDLK_a),
          Key(SDL_KEYDOWN, SDLK_AC_BACK)}) {
        EXPECT_EQ(translator.Translate(event, window, into), WindowRequest::None);
    }
    std::vector<std::pair<Engine::KeyCode, bool>> keys;
    for (const auto& key : into.keys) {
        keys.emplace_back(key.key, key.down);
    }
    EXPECT_EQ(keys, (std::vector<std::pair<Engine::KeyCode, bool>>{{Engine::KeyCode::Escape, true},
                                                                   {Engine::KeyCode::Escape, false},
                                                                   {Engine::KeyCode::Backspace, true},
                                                                   {Engine::KeyCode::Backspace, true},
                                                                   {Engine::KeyCode::Escape, true}}));

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The two escaped bytes are one accented letter in UTF-8. With its closing zero the text takes
    // four bytes, well inside SDL's fixed text buffer.
    std::strcpy(typed.text.text, "h\xC3\xA9");
    // Sent twice to show that text is appended, not replaced, when several inputs fall into the
    // same BackendEvents.
    translator.Translate(typed, window, into);
    translator.Translate(typed, window, into);
    EXPECT_EQ(into.text, "h\xC3\xA9h\xC3\xA9");
}

TEST_F(SdlEventTranslatorTest, WheelNotchesAddUpPerFrameWithNaturalScrollingUndone) {
    struct Case {
        int x, y;
        SDL_MouseWheelDirection direction;
        Uint32 which;
    };
    // A flipped direction means the system has already reversed the values, so they are negated
    // back. Down the rows, x adds up to 0 + 0 - 1 = -1 and y to 1 + 2 - 1 = 2; the mirrored row
    // would have made y 7.
    const Case cases[] = {{0, 1, SDL_MOUSEWHEEL_NORMAL, 0},
                          {0, 2, SDL_MOUSEWHEEL_NORMAL, 0},
                          {1, 1, SDL_MOUSEWHEEL_FLIPPED, 0},                 // the turn of the wheel itself: -1, -1
                          {0, 5, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID}}; // a touch pad's mirror: dropped
    // One object takes the four events, as the sum is kept there and lasts until Clear.
    Engine::BackendEvents into;
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.x = c.x;
        event.wheel.y = c.y;
        event.wheel.direction = static_cast<Uint32>(c.direction);
        event.wheel.which = c.which;
        EXPECT_EQ(translator.Translate(event, window, into), WindowRequest::None);
    }
    EXPECT_FLOAT_EQ(into.scroll.x, -1);
    EXPECT_FLOAT_EQ(into.scroll.y, 2);
    // Scrolling alone has to count as content, or a frame with nothing but wheel turns would pass
    // for an empty one.
    EXPECT_FALSE(into.empty());
    into.Clear();
    EXPECT_TRUE(into.empty());
}

} // namespace
} // namespace Quorlan::Tapstride::Backends::Sdl
