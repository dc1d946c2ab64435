/*
 * Feeds scripted pointer, key and text events to the input system and checks what game code reads
 * from it frame by frame. The fixture installs a scripted source in an engine loop. A test puts
 * events on that source, runs a frame, and then reads the static Input state, so the checks
 * describe the latest frame. Several events given before one frame are folded together or spread
 * over the next frames, and that is what many of the checks are about.
 */
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/ScriptedInputSource.h"
#include "engine/scene/EngineLoop.h"

namespace Quorlan::Tapstride::Engine {
namespace {

class InputFrames : public ::testing::Test {
protected:
    EngineLoop loop;
    ScriptedInputSource pointer;

    void SetUp() override { loop.inputSource(&pointer); }
    void Frame() { loop.RunFrame(0.02); }
    static Touch Only() {
        // EXPECT_EQ does not stop the test; with no touch at all, the GetTouch call below throws
        // std::out_of_range and ends it.
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0);
    }
};

TEST_F(InputFrames, ATouchGoesThroughItsPhases) {
    pointer.Press({100, 200});
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, Vector2(100, 200));
    EXPECT_EQ(Only().deltaPosition, Vector2(0, 0));

    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);

    // Two moves in one frame give one delta, measured from the last frame's position: (110, 180) -
    // (100, 200) = (10, -20).
    pointer.Move({105, 190});
    pointer.Move({110, 180});
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    EXPECT_EQ(Only().deltaPosition, Vector2(10, -20)) << "movement since the previous frame";

    pointer.Move({110, 180});
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Stationary) << "a move to the same place is no movement";

    // The release brings a position of its own, so the ending touch still reports the last two
    // units of movement.
    pointer.Release({112, 180});
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().deltaPosition, Vector2(2, 0));

    // An ended touch stays listed for one frame only; after that, index 0 is out of range.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputFrames, ATapInsideOneFrameIsNotLost) {
    pointer.Press({10, 10});
    // Both events fall before the same frame. The release is held back to the next one, so that
    // game code polling once a frame sees the press and the release.
    pointer.Release({10, 10});
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFrames, FingersAreTrackedApartAndCancelEndsOne) {
    pointer.Press({0, 0}, 0);
    pointer.Press({50, 50}, 1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // A canceled finger is still listed in the frame of its cancel and drops out in the next,
    // while finger 0 goes on.
    pointer.Cancel({50, 50}, 1);
    pointer.Move({5, 0}, 0);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputFrames, TheMouseIsFingerZeroAndOnlyItsPrimaryButtonTouches) {
    pointer.Move({30, 40});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    EXPECT_EQ(Input::touchCount(), 0) << "hovering is no touch";

    // The last argument is the button: button 1 changes the button state but starts no touch.
    pointer.Press({30, 40}, 0, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputFrames, KeysAndTextBelongToTheirFrame) {
    pointer.Key(KeyCode::Backspace, true);
    // Like the quick tap, a key pressed and released within one frame counts as held for that
    // frame and reports its release in the next.
    pointer.Key(KeyCode::Backspace, false);
    pointer.Type("héllo");
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_EQ(Input::inputString(), "héllo");
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
    EXPECT_EQ(Input::inputString(), "");
}

} // namespace
} // namespace Quorlan::Tapstride::Engine
