/*
 * Checks the loading of boost offers from the JSON asset, first with the game's own file and then
 * with small ones written by the test. UseOffer builds a folder of assets around one offer and
 * makes the game read from it, and BoostContent::Load then returns the content or throws a
 * ContentError. The error text is checked as well, since it has to lead to the faulty entry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/res/ContentError.h"
#include "rewards/BoostContent.h"
#include "support/GameFixture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Popups::BoostContent;

class BoostContentTest : public GameFixture {
protected:
    /// Assets of the test's own with "Rewards/boosts.json" holding an account boost whose one offer is
    /// `offer`, and a picture at "sprites/thumb.svg".
    void UseOffer(const std::string& offer) {
        // The folders have to come first: an output stream does not create them, and the writes
        // would fail without a sound. Each stream below is a temporary that closes at the end of
        // its statement, so the files are complete before UseAssets.
        std::filesystem::create_directories(assets / "Rewards");
        std::filesystem::create_directories(assets / "sprites");
        std::ofstream(assets / "sprites/thumb.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
        std::ofstream(assets / "Rewards/boosts.json")
            << R"({"account": {"interval": [60, 300], "from_level": 2, "cost": 10, "rewards": [)" << offer
            << R"(]}, "time": {"interval": [90, 900], "from_level": 1, "cost": 12, "duration": 600}})";
        UseAssets(assets.path());
    }

    TemporaryFolder assets{"tapstride-boost-content"};
};

TEST_F(BoostContentTest, TheGamesOwnOffersLoad) {
    const BoostContent content = BoostContent::Load();
    EXPECT_EQ(content.Rewards.size(), 5u);
    EXPECT_GT(content.Duration, 0);
}

TEST_F(BoostContentTest, AnOfferIsReadWholeAndAMistakeNamesItsEntryAndField) {
    // The sprite is named without its extension and is found as thumb.svg.
    UseOffer(R"({"type": "MINUTES", "sprite": "sprites/thumb", "count": 5, "caption": "minutes of income"})");
    const BoostContent content = BoostContent::Load();
    ASSERT_EQ(content.Rewards.size(), 1u);
    EXPECT_EQ(content.Rewards[0].Type, Popups::Popup_BoostAccount::Rewards::MINUTES);
    EXPECT_EQ(content.Rewards[0].Count, 5);
    // The interval [60, 300] is read into a pair, with the upper end in y.
    EXPECT_EQ(content.Account.Interval.y, 300);
    EXPECT_EQ(content.Time.Cost, 12);

    // Each row has one mistake and is otherwise valid, so the named field can only come from that
    // mistake: a type this boost does not offer, a picture that does not exist, and a count of
    // zero.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"type": "CASH", "sprite": "sprites/thumb", "count": 5})", "'type'"},
        {R"({"type": "GOLD", "sprite": "sprites/none", "count": 5})", "'sprite'"},
        {R"({"type": "GOLD", "sprite": "sprites/thumb", "count": 0})", "'count'"},
    };
    for (const auto& [offer, field] : mistakes) {
        UseOffer(offer);
        try {
            (void)BoostContent::Load();
            ADD_FAILURE() << offer << " loaded";
        } catch (const Engine::ContentError& error) {
            const std::string message = error.what();
            // Entries are counted from zero, so the single offer is "entry 0". The field is
            // searched for with its quotes, which keeps a chance match with ordinary words in the
            // message from passing.
            EXPECT_NE(message.find("entry 0"), std::string::npos) << message;
            EXPECT_NE(message.find(field), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
