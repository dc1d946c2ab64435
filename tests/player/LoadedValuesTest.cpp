// Values loaded from a damaged or edited save are held to what they can mean before the account uses them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/LogCapture.h"
#include "engine/core/Log.h"
#include "player/AccountFixture.h"
#include "player/AccountLimits.h"

namespace Quorlan::Tapstride::Player::Testing {
namespace {

using LoadedValuesTest = AccountFixture;

TEST_F(LoadedValuesTest, LevelsOutsideTheirRangeAreHeldWithOneErrorAndTheHeldValueIsWhatIsSaved) {
    struct Case {
        std::int32_t stored;
        std::int32_t held;
    };
    const Case cases[] = {{std::numeric_limits<std::int32_t>::max(), AccountLimits::MaxLevel},
                          {std::numeric_limits<std::int32_t>::min(), 1},
                          {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.setValue("player_lvl", Config::Value{c.stored});
        // With this much experience the account may climb further while loading, so the level is
        // checked as a range. For the first row both ends of that range are MaxLevel.
        settings.setValue("player_exp", Config::Value{1e30f}); // more than any level needs
        // Started after the settings are written and just before the load, and made anew for each
        // row, so the count of one error belongs to that load alone.
        Tapstride::Testing::LogCapture log;
        PlayerAccount& account = MakeAccount();
        EXPECT_GE(account.GetLevel(), c.held);
        EXPECT_LE(account.GetLevel(), AccountLimits::MaxLevel);
        EXPECT_EQ(settings.getInt("player_lvl"), account.GetLevel());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        // The old account has to go before the next row builds its own from the new values.
        Engine::Destroy(account.gameObject());
        Frame();
    }
}

TEST_F(LoadedValuesTest, BalancesThatAreNegativeNotANumberOrInfiniteAreHeld) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // NaN needs special care, because comparisons with it are false and an ordinary clamp would
    // hand it back unchanged.
    settings.setValue("player_cash", Config::Value{nan});
    settings.setValue("player_gold", Config::Value{-5.0f});
    settings.setValue("player_boxes", Config::Value{infinity});
    Tapstride::Testing::LogCapture log;

    PlayerAccount& account = MakeAccount();

    EXPECT_EQ(account.Cash(), 0);
    EXPECT_EQ(account.Gold(), 0);
    // Infinity is held at the largest finite float, while NaN and negative amounts become 0.
    EXPECT_EQ(account.Boxes(), std::numeric_limits<float>::max());
    EXPECT_EQ(settings.getFloat("player_cash"), 0);
    EXPECT_EQ(settings.getFloat("player_gold"), 0);
    // One error for each of the three bad balances.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
}

} // namespace
} // namespace Quorlan::Tapstride::Player::Testing
