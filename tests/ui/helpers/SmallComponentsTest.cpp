/*
 * Checks a set of small, unrelated UI components, one behaviour per test. They differ in when they
 * act: some on creation, some by the next frame, some each time the element is shown or hidden.
 * The tests therefore place their frames with care and check some results before any frame has
 * run. Several components do their work once and then remove themselves or their element, which is
 * checked by looking them up again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIHelpersFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/FakeServices.h"
#include "platform/app/FakeAppInfo.h"
#include "support/LogCapture.h"
#include "ui/helpers/AlphaButton.h"
#include "ui/helpers/Console.h"
#include "ui/helpers/DestroyOnAndroid.h"
#include "ui/helpers/DestroyOnIOS.h"
#include "ui/helpers/DestroyOnPhone.h"
#include "ui/helpers/PopupEffect.h"
#include "ui/helpers/ShoeTest.h"
#include "ui/helpers/ShowVersion.h"
#include "ui/helpers/Version.h"

namespace Quorlan::Tapstride::Testing {
namespace {

class SmallComponentsTest : public UIHelpersFixture {};

TEST_F(SmallComponentsTest, PopupPlaysTheOpeningAnimationEachTimeItIsShown) {
    Engine::GameObject& window = UIElement("Window", {0, 0, 200, 200});
    auto& group = window.AddComponent<Engine::CanvasGroup>();
    auto& animator = window.AddComponent<Engine::Animator>();
    window.AddComponent<PopupEffect>();
    // The test assigns no controller itself, yet one must be there as soon as PopupEffect is
    // added. The state checks below depend on it.
    ASSERT_NE(animator.runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(animator.IsInState(PopupEffect::OpeningState));
    // No frame has run yet, so the window must already be at the first pose of the animation,
    // small and transparent, and never appear at full size first.
    EXPECT_FLOAT_EQ(window.rectTransform().localScale().x, 0.85f);
    EXPECT_FLOAT_EQ(group.alpha(), 0);

    Frames(30);
    EXPECT_FLOAT_EQ(window.rectTransform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group.alpha(), 1);

    window.SetActive(false);
    window.SetActive(true);
    EXPECT_TRUE(animator.IsInState(PopupEffect::OpeningState));
    // The state name alone could also belong to an animation that has already played out. Time 0
    // and the small scale show that it was rewound.
    EXPECT_FLOAT_EQ(animator.stateTime(), 0);
    EXPECT_FLOAT_EQ(window.rectTransform().localScale().x, 0.85f);
}

TEST_F(SmallComponentsTest, VersionTextsShowTheAppVersionAndGo) {
    // Set before the components are added, so both read this version.
    Fakes().AppInfo->Version("2.3.4");
    Engine::GameObject& footer = UIElement("Footer", {0, 0, 200, 40});
    // ShowVersion fills the {0} of the text already there, while Version writes its whole text
    // itself.
    footer.AddComponent<Engine::Text>().text("build {0}");
    footer.AddComponent<ShowVersion>();
    Engine::GameObject& about = UIElement("About", {0, 40, 200, 40});
    about.AddComponent<Engine::Text>();
    about.AddComponent<Helpers::UI::Version>();
    Frame();
    EXPECT_EQ(footer.GetComponent<Engine::Text>()->text(), "build 2.3.4");
    EXPECT_EQ(about.GetComponent<Engine::Text>()->text(), "Version : 2.3.4");
    // Only the components go; the texts stay with their last value.
    EXPECT_EQ(footer.GetComponent<ShowVersion>(), nullptr);
    EXPECT_EQ(about.GetComponent<Helpers::UI::Version>(), nullptr);
}

TEST_F(SmallComponentsTest, DeveloperOnlyElementsRemoveThemselves) {
    Engine::GameObject& consoleUI = UIElement("ConsoleUI", {0, 0, 10, 10});
    Engine::GameObject& logText = UIElement("LogText", {0, 0, 10, 10});
    Engine::GameObject& consoleHolder = UIElement("ConsoleHolder", {0, 0, 10, 10});
    auto& console = consoleHolder.AddComponent<Console>();
    // The targets are assigned after AddComponent, so Console can deal with them only later, here
    // during the frame. It removes both targets and itself but leaves its holder.
    console.ConsoleUI = &consoleUI;
    console.LogText = &logText;
    UIElement("PhoneOnly", {0, 0, 10, 10}).AddComponent<DestroyOnPhone>();
    EXPECT_TRUE(canvas->Find("PhoneOnly")->destroyPending());  // already when created
    UIElement("AndroidOnly", {0, 0, 10, 10}).AddComponent<DestroyOnAndroid>();
    // Unlike DestroyOnPhone, this one does not act on creation; its element is gone only after the
    // frame.
    EXPECT_FALSE(canvas->Find("AndroidOnly")->destroyPending());
    UIElement("IOSOnly", {0, 0, 10, 10}).AddComponent<DestroyOnIOS>();
    Frame();
    for (const char* gone : {"ConsoleUI", "LogText", "PhoneOnly", "AndroidOnly"})
        EXPECT_EQ(canvas->Find(gone), nullptr) << gone;
    // In the test run the Android component acts and the iOS one does not, so this element stays.
    EXPECT_NE(canvas->Find("IOSOnly"), nullptr);
    EXPECT_EQ(consoleHolder.GetComponent<Console>(), nullptr);
}

TEST_F(SmallComponentsTest, AlphaButtonLetsTransparentPixelsThroughOnlyWhileShown) {
    Engine::GameObject& element = UIElement("Round", {0, 0, 10, 10});
    auto& image = element.AddComponent<Engine::Image>();
    element.AddComponent<AlphaButton>();
    // The threshold is set on adding and falls back to 0 on hiding, both without a frame in
    // between.
    EXPECT_FLOAT_EQ(image.alphaHitTestMinimumThreshold(), 0.1f);
    element.SetActive(false);
    EXPECT_FLOAT_EQ(image.alphaHitTestMinimumThreshold(), 0);
}

TEST_F(SmallComponentsTest, ShoeTestLogsWhenItsGraphicComesIntoAndLeavesView) {
    LogCapture log;
    Engine::GameObject& shoe = UIElement("Shoe", {100, 100, 50, 50});
    shoe.AddComponent<Engine::Image>();
    shoe.AddComponent<ShoeTest>();
    // Two frames in view must give one message, not two, since only a change is logged.
    Frames(2);
    shoe.rectTransform().anchoredPosition({-200, 100});  // off the left edge
    Frames(2);
    shoe.rectTransform().anchoredPosition({100, 100});
    Frame();
    // Hiding counts as leaving view and has to log at once, as no frame follows.
    shoe.SetActive(false);
    std::vector<std::string> messages;
    for (const auto& line : log.Lines())
        if (line.message.find("Became") != std::string::npos) messages.push_back(line.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"Became Visible!", "Became Invisible!", "Became Visible!",
                                                  "Became Invisible!"}));
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
