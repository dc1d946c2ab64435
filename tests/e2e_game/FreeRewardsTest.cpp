/*
 * Checks that the gold and box offers pay once for free and that gold then asks for an advert,
 * even after a restart. A first session claims both and has its database copied; a second starts
 * from that copy and takes the gold offer through the advert. Gains are measured against balances
 * read just before each claim, so the starting amounts do not matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "config/Settings.h"
#include "player/PlayerAccount.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

constexpr const char* FreeRewardsScreen = "CanvasMain/BoostWindow";
constexpr const char* GoldClaim = "CanvasMain/BoostWindow/Panel/Free_GOLD/Claim";
constexpr const char* BoxClaim = "CanvasMain/BoostWindow/Panel/Free_BOX/Claim";

float GoldBars() {
    return Player::PlayerAccount::Instance()->Gold();
}
float BoxCount() {
    return Player::PlayerAccount::Instance()->Boxes();
}

TEST(FreeRewards, ClaimedFreeThenCoolingDownAcrossARestartThenThroughAnAdvert) {
    TemporaryFolder kept("tapstride-free-rewards");
    const std::filesystem::path saved = kept.path();
    {
        GameSession game;
        game.Run(std::string(PastTheFirstWindows) + "seconds 2\ntap CanvasMain/Toolbar/Boosts/Button\nframes 2\n" +
                 "expect active " + FreeRewardsScreen + " true\n" + "expect text " + GoldClaim + "/Label Free\n");
        const float gold = GoldBars();
        const float boxes = BoxCount();
        game.Run(std::string("tap ") + GoldClaim + "\nframes 2\n");
        // Paying closes the screen, as the reward is announced over the main screen.
        game.Run(std::string("expect active ") + FreeRewardsScreen +
                 " false\nseconds 3\ntap CanvasMain/Toolbar/Boosts/Button\nframes 2\ntap " + BoxClaim + "\nframes 2\n");
        EXPECT_FLOAT_EQ(GoldBars(), gold + 5);
        // Each offer pays into its own balance: 5 gold and 3 boxes.
        EXPECT_FLOAT_EQ(BoxCount(), boxes + 3);
        // Losing the focus comes before the copy so that the claims are in the database file.
        game.Run("focus lost\nframes 2\n");
        std::filesystem::copy_file(game.folder() / "data.sqlite", saved / "data.sqlite");
    }

    GameSession again(App::GameRunOptions::PlatformServices::Fake, [&](const std::filesystem::path& folder) {
        std::filesystem::copy_file(saved / "data.sqlite", folder / "data.sqlite");
    });
    // A returning player meets the daily reward first.
    again.Run(std::string("seconds 4\ntap CanvasMain/DailyReward/Panel/Claim\nseconds 4\ntap "
                          "CanvasMain/Toolbar/Boosts/Button\nframes 2\n") +
              "expect text " + GoldClaim + "/Label \"Watch ad\"\n");
    const float gold = GoldBars();
    // The advert offer: watched to the end it pays the advert amount and the button rests five minutes
    // (counted while the screen is open).
    again.Run(std::string("tap ") + GoldClaim + "\nframes 2\nexpect active Ads/Advert true\nad finish\nframes 2\n");
    // The advert pays 2 gold, not the 5 of the free claim.
    EXPECT_FLOAT_EQ(GoldBars(), gold + 2);
    // The first three seconds pass with the screen closed and do not count; the three after
    // opening it do, so 5:00 becomes 04:57.
    again.Run(std::string("seconds 3\ntap CanvasMain/Toolbar/Boosts/Button\nseconds 3\nexpect text ") + GoldClaim +
              "/Label 04:57\n");
    again.Screenshot("free_rewards_cooling");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
