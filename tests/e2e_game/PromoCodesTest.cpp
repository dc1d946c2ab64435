/*
 * Redeems promo codes through the real window while a fake HTTP client plays the server. Each test
 * sets the answer for the redeem address first, then types a code, taps the button and runs frames
 * so that the answer can arrive. What follows is checked in the window, on the player's account
 * and, for gold, in the saved setting. Answers can also be held back, which shows how the window
 * behaves while it waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "GameSession.h"
#include "SceneQueries.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/FakeServices.h"
#include "platform/http/FakeHttpClient.h"
#include "player/PlayerAccount.h"
#include "promo/GamePromo.h"
#include "promo/PromoRedeemer.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// The game redeems at the reference server on this machine unless the remote settings move it.
const std::string RedeemUrl = "https://127.0.0.1:8443" + std::string(Promo::RedeemPath);
constexpr const char* Window = "CanvasMain/PromoCodes";
constexpr const char* Redeem = "CanvasMain/PromoCodes/Panel/NormalReward";

/// A player past the first windows opens the settings, then the promo window, and types a code into it.
class PromoWindow : public ::testing::Test {
protected:
    PromoWindow() {
        game.Run(PastTheFirstWindows);
        game.Run("tap CanvasMain/Toolbar/Settings/Button\nseconds 0.5\n"
                 "tap CanvasMain/Settings/Panel/PromoCodes\nseconds 0.5\n");
    }
    Platform::FakeHttpClient& Server() { return *game.run().fakeServices()->HttpClient; }
    // The input is tapped first so that the typed text goes to it. The code enters the script
    // unquoted, so it should be a single word.
    void TypeAndRedeem(std::string_view code) {
        game.Run("tap CanvasMain/PromoCodes/Panel/Input\ntype " + std::string(code) + "\ntap " + Redeem + "\n");
    }
    static float Gold() { return Player::PlayerAccount::Instance()->Gold(); }

    GameSession game;
};

TEST_F(PromoWindow, AWrongCodeSaysSoAndKeepsTheWindowThenAGoodOneIsPaidAndClosesIt) {
    ASSERT_TRUE(Shown(Window));
    Server().AnswerWith(RedeemUrl, "wrongcode");
    TypeAndRedeem("NOPE42");
    game.Run("frames 2\n");
    ASSERT_EQ(Server().Sent().size(), 1u);
    EXPECT_EQ(Server().Sent()[0].Fields.at(0), (std::pair<std::string, std::string>{"code", "NOPE42"}));
    game.Run("expect text ErrorCanvas/MessageBox/Content/Text \"Code incorrect:)\"\n");
    EXPECT_TRUE(Shown(Window));
    EXPECT_TRUE(Clickable(Redeem));
    // The message is on top; a tap puts it away.
    game.Run("tap ErrorCanvas/MessageBox\nframes 2\nexpect exists ErrorCanvas/MessageBox false\n");

    const float before = Gold();
    // The number before the colon picks the reward and the one after it is the amount: 3:50 pays
    // 50 gold, and 4:2 in the next test pays 2 boxes.
    Server().AnswerWith(RedeemUrl, "3:50");
    TypeAndRedeem("GOLD50");
    game.Run("frames 2\n");
    EXPECT_FLOAT_EQ(Gold(), before + 50);
    EXPECT_FALSE(Shown(Window));
    game.Run("expect convar player_gold " + std::to_string(static_cast<int>(before + 50)) + "\n");
}

TEST_F(PromoWindow, TheButtonsWaitForTheAnswerAndAnAnswerAfterTheWindowClosedIsStillPaid) {
    Server().AnswerWith(RedeemUrl, "4:2");
    // Must be set before the code is sent, or the answer would arrive before the waiting state
    // could be checked.
    Server().HoldResponses(true);
    TypeAndRedeem("BOXES2");
    game.Run("frames 2\n");
    EXPECT_FALSE(Clickable(Redeem));
    EXPECT_FALSE(Clickable("CanvasMain/PromoCodes/Panel/ShowAD"));
    game.Run("tap CanvasMain/PromoCodes/Panel/Close\nseconds 0.5\n");
    ASSERT_FALSE(Shown(Window));
    // Read after the window has closed and before the answer is released, so the gain can only
    // come from the late answer.
    const float boxes = Player::PlayerAccount::Instance()->Boxes();
    Server().Release();
    game.Run("frames 2\n");
    EXPECT_FLOAT_EQ(Player::PlayerAccount::Instance()->Boxes(), boxes + 2);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
