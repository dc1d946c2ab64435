/*
 * Checks when the frame loop builds, presents, skips or merely prepares what is on the canvases.
 * The renderer's counters tell frames that were built from frames that reached the screen, so the
 * tests take a baseline and compare differences. Later tests pause the app while the game clock
 * keeps running, and swap in a renderer that records preparation requests.
 */
#include "UIFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Quorlan::Tapstride::Engine::Testing {
namespace {

/// Counts its render passes, to tell a hidden app's frames from shown ones.
class RenderCounter final : public ComponentOf<RenderCounter> {
public:
    void Render(RenderContext&) override { ++passes; }
    int passes = 0;
};

class PresentOnChange : public UIFixture {
protected:
    PresentOnChange() {
        label = &Element("Label", {100, 500, 200, 40}).AddComponent<Text>();
        label->text("$10");
        // Draws the label once, so the tests start from a screen that has already been presented.
        Frame();
    }
    Text* label = nullptr;
};

TEST_F(PresentOnChange, AnUnchangedScreenIsNotPresentedAgainAndAChangedTextIs) {
    const auto presented = renderer.framesPresented();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(renderer.framesPresented(), presented) << "thirty identical frames";
    EXPECT_EQ(renderer.framesRendered(), presented + 30) << "each was still built and compared";

    label->text("$11");
    Frame();
    EXPECT_EQ(renderer.framesPresented(), presented + 1);
    EXPECT_EQ(Drawn()[0].text.text, "$11");
    Frame();
    EXPECT_EQ(renderer.framesPresented(), presented + 1);

    renderer.Invalidate(); // the window lost its pixels
    Frame();
    EXPECT_EQ(renderer.framesPresented(), presented + 2);
}

TEST_F(PresentOnChange, AHiddenAppRunsNoRenderPassButKeepsUpdating) {
    RenderCounter& counter = canvas->AddComponent<RenderCounter>();
    Frame();
    const auto rendered = renderer.framesRendered();
    const int passes = counter.passes;

    input.App(AppEvent::Paused);
    const float before = Time::time();
    for (int i = 0; i < 10; ++i)
        loop.RunElapsed(1.0);
    label->text("changed while hidden");
    Frame();
    EXPECT_TRUE(loop.hidden());
    EXPECT_EQ(counter.passes, passes);
    EXPECT_EQ(renderer.framesRendered(), rendered);
    // Ten ticks of one second plus one ordinary frame of 1/60 second: long steps must reach the
    // game clock uncut.
    EXPECT_NEAR(Time::time() - before, 10 + 1.0 / 60, 1e-3) << "ten slow ticks are ten seconds of game time";

    input.App(AppEvent::Resumed);
    Frame();
    // A single frame after resuming makes exactly one pass; the ten hidden ticks are not caught up
    // with.
    EXPECT_EQ(counter.passes, passes + 1);
    EXPECT_EQ(Drawn()[0].text.text, "changed while hidden");
}

/// Keeps what it was asked to make ready.
struct PreparingRenderer final : RecordingRenderer {
    void Prepare(const DrawList& upcoming) override {
        preparedFrames++;
        // Copies the list so the test can read it after the frame, whatever then happens to the
        // caller's list.
        lastPrepared.CopyFrom(upcoming);
    }
    DrawList lastPrepared;
    int preparedFrames = 0;
};

TEST_F(PresentOnChange, ADisabledCanvasAskedForIsPreparedButNotDrawn) {
    PreparingRenderer device;
    loop.renderer(&device);
    GameObject& behind = scene.CreateRoot("Behind");
    Canvas& hidden = behind.AddComponent<Canvas>();
    Text& text = behind.AddChild("Label").AddComponent<Text>();
    text.text("main screen");
    hidden.enabled(false);
    Frame();
    EXPECT_EQ(device.preparedFrames, 0) << "not asked for: no walk at all";

    hidden.prepareWhileDisabled(true);
    Frame();
    // Only the hidden canvas's text is in the list; the fixture's own label is on an enabled
    // canvas and is not prepared.
    ASSERT_EQ(device.lastPrepared.size(), 1u);
    EXPECT_EQ(device.lastPrepared[0].text.text, "main screen");
    for (const DrawCommand& command : device.lastFrame())
        EXPECT_NE(command.text.text, "main screen") << "made ready, never drawn";

    hidden.enabled(true);
    const int prepared = device.preparedFrames;
    Frame();
    EXPECT_EQ(device.preparedFrames, prepared) << "shown canvases are drawn, not prepared";
    // The device is a local and is destroyed before the fixture's loop, so the loop is given back
    // the fixture's renderer first.
    loop.renderer(&renderer);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
