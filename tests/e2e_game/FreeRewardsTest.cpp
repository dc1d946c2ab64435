#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "config/Settings.h"
#include "player/PlayerAccount.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

constexpr const char* Window = "CanvasMain/Popup_FreeRewards";
constexpr const char* GoldClaim = "CanvasMain/Popup_FreeRewards/Panel/Free_GOLD/Claim";
constexpr const char* BoxClaim = "CanvasMain/Popup_FreeRewards/Panel/Free_BOX/Claim";

float Gold() { return Player::PlayerAccount::Instance()->Gold(); }
float Boxes() { return Player::PlayerAccount::Instance()->Boxes(); }

TEST(FreeRewards, ClaimedFreeThenCoolingDownAcrossARestartThenThroughAnAdvert) {
    TemporaryFolder kept("tapstride-free-rewards");
    const std::filesystem::path saved = kept.path();
    {
        GameSession game;
        game.Run(std::string("seconds 6\ntap CanvasMain/Toolbar/FreeRewards/Button\nframes 2\n") +
                 "expect active " + Window + " true\n" + "expect text " + GoldClaim + "/Label Free\n");
        const float gold = Gold();
        const float boxes = Boxes();
        game.Run(std::string("tap ") + GoldClaim + "\nframes 2\n");
        game.Run(std::string("tap ") + BoxClaim + "\nframes 2\n");
        EXPECT_FLOAT_EQ(Gold(), gold + 5);
        EXPECT_FLOAT_EQ(Boxes(), boxes + 3);
        game.Run("focus lost\nframes 2\n");
        std::filesystem::copy_file(game.folder() / "data.sqlite", saved / "data.sqlite");
    }

    GameSession again(App::GameRunOptions::PlatformServices::Fake, [&](const std::filesystem::path& folder) {
        std::filesystem::copy_file(saved / "data.sqlite", folder / "data.sqlite");
    });
    again.Run(std::string("seconds 6\ntap CanvasMain/Toolbar/FreeRewards/Button\nframes 2\n") +
              "expect text " + GoldClaim + "/Label \"Watch ad\"\n");
    const float gold = Gold();
    // The advert offer: watched to the end it pays the advert amount and the button rests five minutes.
    again.Run(std::string("tap ") + GoldClaim + "\nframes 2\nexpect active Ads/Advert true\nad finish\nframes 2\n");
    EXPECT_FLOAT_EQ(Gold(), gold + 2);
    again.Run(std::string("seconds 2\nexpect text ") + GoldClaim + "/Label 04:58\n");
    again.Screenshot("free_rewards_cooling");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
