/*
 * Checks the life of a boost button: it shows the stock, a press takes one and starts the boost,
 * the remaining time counts down on the button, and the end brings the stock back. The boost under
 * test only counts its starts and stops. Stock and running flag live in the shared settings, which
 * the test reads directly, while frames of a fixed length move the time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/ConVarBool.h"
#include "config/ConVarInteger.h"
#include "config/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/BaseBoost.h"
#include "support/GameFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

/// A boost that only counts how often it started and stopped.
class CountingBoost final : public Engine::ComponentOf<CountingBoost, Boost::BaseBoost> {
public:
    int started = 0;
    int stopped = 0;

protected:
    void StartBoost() override { ++started; }
    void StopBoost() override { ++stopped; }
};

class BaseBoostTest : public GameFixture {
protected:
    // Both variables have to exist before a button is made, because the boost looks them up by
    // name. The running flag starts as true, as if the last run had ended during a boost, so a
    // test can see that starting up clears it.
    BaseBoostTest() {
        Config::Settings& settings = Config::Settings::Instance();
        settings.AddNewConVar(std::make_unique<Config::ConVarInteger>("test_boost", 2, false, false));
        settings.AddNewConVar(std::make_unique<Config::ConVarBool>("test_boost_active", true, false, false));
    }

    // The button stays inactive while its children are added and the variable name and duration
    // are set. Switching it on last means the boost starts with all of them in place.
    CountingBoost& MakeButton() {
        Engine::GameObject& button = UIElement("Boost", {100, 100, 120, 80});
        button.SetActive(false);
        button.AddComponent<Engine::Image>();
        button.AddComponent<Engine::Button>();
        UIElement("Icon", {100, 100, 40, 40}, &button);
        UIElement("Frame", {100, 100, 40, 40}, &button);
        text = &UIElement("Count", {100, 100, 120, 30}, &button).AddComponent<Engine::Text>();
        auto& boost = button.AddComponent<CountingBoost>();
        boost.ConVarName = "test_boost";
        boost.BaseDuration = 90;
        button.SetActive(true);
        return boost;
    }
    // Finds the button by name in the scene, so MakeButton has to be called first; otherwise there
    // is no object to ask.
    [[nodiscard]] bool Clickable() const { return Engine::GameObject::FindInLoadedScenes("Boost")->GetComponent<Engine::Button>()->interactable(); }
    static int Stock() { return Config::Settings::Instance().getInt("test_boost"); }
    static bool Running() { return Config::Settings::Instance().getBool("test_boost_active"); }

    Engine::Text* text = nullptr;
};

TEST_F(BaseBoostTest, ABoostRunsFromTheStockCountsDownOnTheButtonAndStopsOnce) {
    CountingBoost& boost = MakeButton();
    EXPECT_FALSE(Running()) << "a start always begins idle";
    EXPECT_EQ(text->text(), "x2");
    EXPECT_TRUE(Clickable());

    boost.OnClick();
    boost.OnClick(); // one at a time: the second press takes nothing
    EXPECT_EQ(boost.started, 1);
    EXPECT_EQ(Stock(), 1);
    EXPECT_TRUE(Running());
    // 120 frames of 0.25 s are 30 s, which leaves 60 of the 90 and shows as "1:00".
    Frames(120, 0.25);
    EXPECT_EQ(text->text(), "1:00");
    EXPECT_FALSE(Clickable());

    // Another 75 s run past the remaining 60. The 15 s left over show that an ended boost does not
    // stop a second time.
    Frames(300, 0.25);
    EXPECT_EQ(boost.stopped, 1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(text->text(), "x1");
    EXPECT_TRUE(Clickable());
}

TEST_F(BaseBoostTest, AnEmptyStockShowsNothingAndCannotBeUsed) {
    // Set before the button is made, so the empty stock is already there when the boost first
    // draws itself.
    Config::Settings::Instance().setValue("test_boost", 0);
    CountingBoost& boost = MakeButton();
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(Clickable());
    boost.OnClick();
    EXPECT_EQ(boost.started, 0);
    EXPECT_EQ(Stock(), 0);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
