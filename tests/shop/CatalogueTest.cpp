// The upgrade catalogue as content: the game's own file, and the mistakes an edit of it can make.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/res/ContentError.h"
#include "engine/res/Sprite.h"
#include "shop/UpgradeManagement.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Shop {
namespace {

using CatalogueTest = Testing::GameFixture;

// Runs on the shipped content, so no catalogue of the test's own is set. The comparisons between
// neighbours make the order of entries in the file part of what is checked.
TEST_F(CatalogueTest, TheGamesCatalogueLoadsCleanlyWithPricesAndIncomesRisingDownTheList) {
    // Capture has to start before Instance(), since the catalogue is read there and its errors
    // would otherwise be missed.
    Testing::LogCapture log;
    const std::vector<ShopObject> upgrades = UpgradeManagement::Instance().GetElements();

    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    ASSERT_GE(upgrades.size(), 12u);
    std::set<std::string> codeNames;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const ShopObject& upgrade = upgrades[i];
        SCOPED_TRACE(upgrade.CodeName);
        // insert() returns false in second for a name seen earlier, which is how a duplicate shows
        // up.
        EXPECT_TRUE(codeNames.insert(upgrade.CodeName).second);
        EXPECT_FALSE(upgrade.Name.empty());
        // Fatal, unlike its neighbours, because the next check reads through the pointer.
        ASSERT_NE(upgrade.Sprite, nullptr);
        EXPECT_FALSE(upgrade.Sprite->missing);
        if (i == 0) continue;
        // A later upgrade costs more and earns more, but pays for itself more slowly.
        EXPECT_GT(upgrade.Cost, upgrades[i - 1].Cost);
        EXPECT_GT(upgrade.Income, upgrades[i - 1].Income);
        // Cost divided by income is the time one unit needs to earn its price back. An entry of
        // cost 100 and income 2 takes 50, so one of cost 1000 and income 10 may follow it, taking
        // 100.
        EXPECT_GT(upgrade.Cost / upgrade.Income, upgrades[i - 1].Cost / upgrades[i - 1].Income);
    }
}

// The faulty entry follows a valid one, so the message must count entries from 0 and call it entry
// 1. The name in brackets is the display name, which is why the duplicate of "alpha" is reported
// as "Again".
TEST_F(CatalogueTest, AMistakeInAnEntryFailsTheLoadNamingTheFileEntryAndField) {
    struct Case {
        const char* second; // the entry after a valid first one
        // Part of the message only; for the missing cost it stops at the field, leaving the
        // wording after it open.
        const char* named;
    };
    const Case cases[] = {
        {R"({"code_name": "alpha", "name": "Again", "sprite": "sprites/thumb.svg", "cost": 5, "income": 1})",
         "entry 1 (Again): field 'code_name': 'alpha' is already the code name of entry 0"},
        {R"({"code_name": "beta", "name": "Beta", "sprite": "sprites/thumb.svg", "cost": 0, "income": 1})",
         "entry 1 (Beta): field 'cost': expected a positive number"},
        {R"({"code_name": "beta", "name": "Beta", "sprite": "sprites/thumb.svg", "cost": 5, "income": -2})",
         "entry 1 (Beta): field 'income': expected a positive number"},
        {R"({"code_name": "beta", "name": "Beta", "sprite": "sprites/thumb.svg", "income": 2})",
         "entry 1 (Beta): field 'cost'"},
    };
    for (const Case& c : cases) {
        UseCatalogue(
            std::string(R"({"objects": [{"code_name": "alpha", "name": "Alpha", "sprite": "sprites/thumb.svg",)"
                        R"( "cost": 10, "income": 1}, )") +
            c.second + "]}");
        try {
            (void)UpgradeManagement::Instance();
            ADD_FAILURE() << c.named << ": loaded";
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("Shop/objects.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

// A picture problem costs an entry its thumbnail but not its place in the shop. Alpha has no
// sprite field, beta names a file that does not exist, and gamma is the sound entry that must add
// no error.
TEST_F(CatalogueTest, AnEntryWithoutAThumbnailIsReportedAndStillSold) {
    UseCatalogue(R"({"objects": [
        {"code_name": "alpha", "name": "Alpha", "cost": 10, "income": 1},
        {"code_name": "beta", "name": "Beta", "sprite": "sprites/gone.svg", "cost": 20, "income": 2},
        {"code_name": "gamma", "name": "Gamma", "sprite": "sprites/thumb.svg", "cost": 30, "income": 3}
    ]})");
    Testing::LogCapture log;

    UpgradeManagement& upgrades = UpgradeManagement::Instance();

    EXPECT_EQ(upgrades.GetElement("alpha").Sprite, nullptr);
    EXPECT_EQ(upgrades.GetElement("beta").Sprite, nullptr);
    ASSERT_NE(upgrades.GetElement("gamma").Sprite, nullptr);
    // Fatal, because the checks below index the first two log lines, which come in entry order.
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_NE(log.Lines()[0].message.find("Shop/objects.json: field 'objects': entry 0 (Alpha): field 'sprite'"),
              std::string::npos)
        << log.Lines()[0].message;
    EXPECT_NE(log.Lines()[1].message.find("entry 1 (Beta)"), std::string::npos);
    EXPECT_NE(log.Lines()[1].message.find("sprites/gone.svg"), std::string::npos);
    // With no units bought yet, the price is the base cost from the file.
    EXPECT_EQ(upgrades.GetCostForUpgrade("beta"), 20);
}

} // namespace
} // namespace Quorlan::Tapstride::Shop
