/*
 * Simulates presses, moves and releases and checks which objects the event system notifies, in
 * what order and with what data. Panels built by the fixture carry PointerLog components that
 * append to the shared list and keep the clicks they receive. Input is queued first and takes
 * effect when a frame runs, so the tests that step by hand call Frame after each input change. The
 * later tests cover how a click interacts with scrolling, with a handler that throws and with
 * selection.
 */
#include "UIFixture.h"

#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Engine::Testing {

using Tapstride::Testing::LogCapture;
namespace {

class EventSystemTest : public UIFixture {
protected:
    // Passed to the PointerLogs of a test, so events from different objects land in one list and
    // their relative order can be compared.
    std::vector<std::string> lines;
};

TEST_F(EventSystemTest, ClickCarriesButtonPositionsAndCount) {
    Panel("A", {100, 100, 200, 100});
    auto& log = canvas->GetChild(0).AddComponent<PointerLog>(lines);
    input.Press({150, 120});
    Frame();
    // The pointer moves 10 units each way but stays inside A, so the release still counts as a
    // click. pressPosition keeps the point of the press while position reports the release.
    input.Move({160, 130});
    Frame();
    input.Release({160, 130});
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(log.clicks[0].button, InputButton::Left);
    EXPECT_EQ(log.clicks[0].pressPosition, (Vector2{150, 120}));
    EXPECT_EQ(log.clicks[0].position, (Vector2{160, 130}));
    EXPECT_EQ(log.clicks[0].clickCount, 1);
    EXPECT_EQ(log.clicks[0].pointerPress, &canvas->GetChild(0));

    Tap({150, 120}); // soon after: a double click
    ASSERT_EQ(log.clicks.size(), 2u);
    EXPECT_EQ(log.clicks[1].clickCount, 2);
}

TEST_F(EventSystemTest, SecondaryButtonsClickThroughTheMouse) {
    Panel("A", {0, 0, 100, 100});
    auto& log = canvas->GetChild(0).AddComponent<PointerLog>(lines);
    Tap({50, 50}, 1);
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(log.clicks[0].button, InputButton::Right);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    Panel("A", {0, 0, 100, 100});
    Panel("B", {200, 0, 100, 100});
    auto& a = canvas->GetChild(0).AddComponent<PointerLog>(lines);
    auto& b = canvas->GetChild(1).AddComponent<PointerLog>(lines);
    input.Press({50, 50});
    Frame();
    input.Move({250, 50});
    Frame();
    input.Release({250, 50});
    Frame();
    EXPECT_TRUE(a.clicks.empty());
    EXPECT_TRUE(b.clicks.empty());
    // The release at (250, 50) is over B, yet Up goes to A because A took the press. B only sees
    // the pointer enter and leave, and neither object gets a click.
    EXPECT_EQ(lines, (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatHandlesThem) {
    // A label over a button: the hit is the label, the handler is the button.
    GameObject& button = Panel("Button", {0, 0, 200, 100}).gameObject();
    auto& log = button.AddComponent<PointerLog>(lines);
    GameObject& label = Panel("Label", {10, 10, 50, 50}, &button).gameObject();
    Tap({20, 20});
    ASSERT_EQ(log.clicks.size(), 1u);
    EXPECT_EQ(log.clicks[0].rawPointerPress, &label);
    EXPECT_EQ(log.clicks[0].pointerPress, &button);
    // Moving from the label to the button itself never leaves the button.
    lines.clear();
    input.Press({20, 20});
    Frame();
    input.Move({150, 50});
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Button.Enter", "Button.Down"}));
}

TEST_F(EventSystemTest, DraggingAScrollViewTakesThePressFromTheButtonInIt) {
    GameObject& view = Panel("View", {0, 0, 300, 300}).gameObject();
    // The content is 900 high in a view of 300, so there is something to scroll. Its lower edge
    // starts level with the view's, so a clamped upward drag has nowhere to go and Row is still
    // under (150, 50) for the second gesture.
    GameObject& content = Element("Content", {0, 0, 300, 900}, &view);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content(&content.rectTransform());
    scroll.movementType(ScrollRect::MovementType::Clamped);
    scroll.inertia(false);
    auto& log = Panel("Row", {0, 0, 300, 100}, &content).gameObject().AddComponent<PointerLog>(lines);

    Drag({150, 50}, {150, 150});
    EXPECT_TRUE(log.clicks.empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Row.Enter", "Row.Down", "Row.Up", "Row.Exit"}));

    // A small wobble stays under the drag threshold: still a click.
    lines.clear();
    Drag({150, 50}, {153, 52});
    // The first drag added no click, so a total of one means that this gesture produced it.
    EXPECT_EQ(log.clicks.size(), 1u);
}

TEST_F(EventSystemTest, HandlerErrorsAreLoggedAndTheFrameGoesOn) {
    struct Throwing final : ComponentOf<Throwing>, IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click failed"); }
    };
    GameObject& panel = Panel("A", {0, 0, 100, 100}).gameObject();
    panel.AddComponent<Throwing>();
    // Added after the throwing component on the same object: its click shows that one handler's
    // exception does not keep the event from the next handler.
    auto& log = panel.AddComponent<PointerLog>(lines);
    LogCapture capture;
    Tap({50, 50});
    EXPECT_TRUE(capture.Contains("click failed"));
    EXPECT_EQ(log.clicks.size(), 1u);
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects) {
    struct Selectee final : ComponentOf<Selectee>, ISelectHandler, IDeselectHandler {
        int selects = 0;
        int deselects = 0;
        void OnSelect(PointerEventData&) override { ++selects; }
        void OnDeselect(PointerEventData&) override { ++deselects; }
    };
    GameObject& field = Panel("Field", {0, 0, 100, 100}).gameObject();
    auto& selectee = field.AddComponent<Selectee>();
    Panel("Elsewhere", {200, 0, 100, 100});
    Tap({50, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), &field);
    // Field is already selected, so a second tap must not call OnSelect again; the count stays at
    // 1.
    Tap({50, 50});
    EXPECT_EQ(selectee.selects, 1);
    Tap({250, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(selectee.deselects, 1);
}

} // namespace
} // namespace Quorlan::Tapstride::Engine::Testing
