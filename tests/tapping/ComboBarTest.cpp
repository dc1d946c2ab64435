// The combo bar: filling, ready, combo mode and back, with the hints of the first combo.
#include <gtest/gtest.h>

#include "support/TapFixture.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// Each test starts with an empty bar that takes 50 taps and a combo lasting 10 seconds; the
// account is there to read the experience a combo grants.
class ComboBarTest : public TapFixture {
protected:
    ComboBarTest() {
        MakeAccount();
        MakeComboBar(50, 10);
        soapAnimator = combo->animator;
        Frame();
    }

    // Clicks the bar directly: no sneaker is built here, so neither its taps nor the gate play a
    // part.
    void Fill(int taps) {
        for (int i = 0; i < taps; ++i)
            combo->Click();
    }
    // Sums both counters, so the check holds however a grant is split between them.
    [[nodiscard]] float ExperienceGranted() const { return account->GetExperience() + account->GetBonusExperience(); }

    Engine::Animator* soapAnimator = nullptr;
};

TEST_F(ComboBarTest, TheTapThatWouldFillTheBarMakesItReadyWithoutMovingTheFill) {
    Fill(49);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 49.0f / 50);
    EXPECT_FALSE(combo->CanStartCombo());
    EXPECT_FALSE(comboWindow->activeSelf());

    // The fiftieth tap turns the bar ready but is not added to the count, which stays at 49; the
    // multiplier expected below equals 1 + 49/50.
    Fill(1);
    EXPECT_TRUE(combo->CanStartCombo());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 49.0f / 50);
    EXPECT_FLOAT_EQ(combo->Multiplier(), 1.98f);
    EXPECT_EQ(soapAnimator->GetCurrentState(), ComboBar::ReadyState);
    EXPECT_TRUE(comboWindow->activeSelf()) << "the first full bar points at the button";

    Fill(10);
    EXPECT_FLOAT_EQ(combo->ActualClick(), 49) << "further taps only nudge the button";
}

TEST_F(ComboBarTest, TheStartButtonDoesNothingBeforeTheBarIsFull) {
    Fill(10);

    Tap(OnSoapButton);

    EXPECT_FALSE(combo->IsCombo());
    EXPECT_FLOAT_EQ(combo->ActualClick(), 10);
    EXPECT_FALSE(brushes->enabled());
    EXPECT_FALSE(settings.getBool("clean_shoe_arrow"));
}

TEST_F(ComboBarTest, AComboRunsItsTimeIgnoringTapsAndEndsEmptyWithFiveExperiencePoints) {
    Fill(50);
    Tap(OnSoapButton);

    EXPECT_TRUE(combo->IsCombo());
    EXPECT_FALSE(combo->CanStartCombo());
    EXPECT_TRUE(brushes->enabled());
    EXPECT_FALSE(comboWindow->activeSelf());
    EXPECT_TRUE(arrow->activeSelf()) << "the first combo shows where to scrub";
    EXPECT_TRUE(settings.getBool("clean_shoe_arrow"));

    // 30 frames of 0.1 s use up 3 of the 10 seconds, leaving 0.7 of the bar; the tolerance of 0.02
    // allows for two frames.
    Frames(30, 0.1);
    Fill(20);
    EXPECT_NEAR(fill->fillAmount(), 0.7f, 0.02f) << "the bar drains with the time left";
    EXPECT_FLOAT_EQ(combo->ActualClick(), 0) << "taps do not count during combo mode";
    EXPECT_FALSE(combo->CanStartCombo());

    // Read while the combo still runs, so that the difference below holds only what its end
    // grants.
    const float experienceBefore = ExperienceGranted();
    // Together with the first 30 frames this makes 10.5 s, half a second past the end.
    Frames(75, 0.1);

    EXPECT_FALSE(combo->IsCombo());
    EXPECT_EQ(fill->fillAmount(), 0);
    EXPECT_EQ(ExperienceGranted() - experienceBefore, 5);
    EXPECT_EQ(soapAnimator->GetCurrentState(), ComboBar::RestState);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(brushes->enabled());

    Fill(1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f / 50) << "filling starts again from empty";
}

TEST_F(ComboBarTest, TheHintsOnlyAppearAroundTheFirstComboEver) {
    // This is the flag that starting a first combo sets; with it set beforehand, both the window
    // and the arrow must stay hidden.
    settings.setValue("clean_shoe_arrow", Config::Value{true});

    Fill(50);
    EXPECT_FALSE(comboWindow->activeSelf());
    Tap(OnSoapButton);
    EXPECT_TRUE(combo->IsCombo());
    EXPECT_FALSE(arrow->activeSelf());
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
