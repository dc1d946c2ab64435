// What the skins write to the `skins_packs` and `skins` tables and what a later launch makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/SQLConnection.h"
#include "skins/CollectionsFixture.h"
#include "skins/SkinContentSamples.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Skins {
namespace {

using SQL::SkinDataPack;

// The arguments come as owned, then selected, but the struct declares Selected before Owned;
// naming the fields keeps the two flags from being swapped unnoticed.
SkinDataPack Row(std::string shoe, std::string skin, bool owned, bool selected) {
    return SkinDataPack{.ShoeName = std::move(shoe), .SkinName = std::move(skin), .Selected = selected, .Owned = owned};
}

// SetUp installs the content but makes no controller, so a test can first write rows to the
// database and then have MakeController() register the skins against them.
class SkinSaveTest : public Testing::CollectionsFixture {
protected:
    void SetUp() override { UseContent({{"1_a", Samples::PackA}, {"2_b", Samples::PackB}}, Samples::NoAccessories); }
    // A key is the shoe's name and the skin's name joined by an underscore, as in "A_x". The
    // result is dereferenced unchecked, so ask only for skins in the content, and only once they
    // are registered.
    static Skin& Get(const std::string& key) { return *SkinManagement::Instance().GetSkin(key); }
    static SQL::SQLConnection& Database() { return SQL::SQLConnection::Instance(); }
};

TEST_F(SkinSaveTest, ANewGameSavesEverySkinWithItsFreeOwnershipAndTheOneOnDisplay) {
    MakeController();
    SkinManagement::Instance().SaveSkins();

    // Owning a free skin from the start does not own its pack, so no pack is saved yet.
    EXPECT_TRUE(Database().GetSkinsPacks().empty());
    const SQL::SQLConnection::SkinsByShoe saved = Database().GetSkins();
    // Rows are compared in order, and across both shoes just one is selected: B's default,
    // although A's default is owned as well.
    const std::vector<SkinDataPack> a{Row("A", "default", true, false), Row("A", "x", false, false),
                                      Row("A", "boxed", true, false), Row("A", "rare", false, false)};
    const std::vector<SkinDataPack> b{Row("B", "default", true, true), Row("B", "y", false, false)};
    EXPECT_EQ(saved.at("A"), a);
    EXPECT_EQ(saved.at("B"), b);
}

TEST_F(SkinSaveTest, WhatWasBoughtAndWornComesBackAtTheNextLaunch) {
    MakeController();
    // Buying has to come first: SelectSkin() throws on a skin that is not owned.
    Get("B_y").BuySkin();
    Get("B_y").SelectSkin();
    SkinManagement::Instance().SaveSkins();

    RelaunchWithController();

    EXPECT_TRUE(Get("B_y").IsOwned());
    EXPECT_TRUE(Get("B_y").GetSkinPack().Owned());
    // Pack A's free default was saved as owned, and an owned row buys its skin's pack with it.
    EXPECT_TRUE(Get("A_x").GetSkinPack().Owned());
    // Ownership goes from a skin to its pack and not back: owning pack A leaves its unowned skins
    // unowned.
    EXPECT_FALSE(Get("A_x").IsOwned());
    EXPECT_EQ(controller->GetSelectedSkin(), &Get("B_y"));
    EXPECT_EQ(shoe->sprite(), Get("B_y").GetSprite());
    // Pack A became owned while the rows were being loaded, after the last save, so the table
    // still lists B alone.
    EXPECT_EQ(Database().GetSkinsPacks(), std::vector<std::string>{"B"});

    // Wearing another one and saving again updates the rows in place.
    Get("A_default").SelectSkin();
    SkinManagement::Instance().SaveSkins();
    const auto saved = Database().GetSkins();
    // Index 1 is "y", which follows B's default. It stays owned and loses only its selected flag,
    // which has moved to A's default.
    EXPECT_EQ(saved.at("B")[1], Row("B", "y", true, false));
    EXPECT_EQ(saved.at("A")[0], Row("A", "default", true, true));
}

TEST_F(SkinSaveTest, ASavedOwnedAndSelectedRowOwnsTheSkinAndItsPackAndShowsIt) {
    // No row goes into `skins_packs`, so the pack's ownership checked below can come only from the
    // skin's own row.
    Database().WriteSkins({Row("A", "x", true, true)});
    MakeController();

    EXPECT_TRUE(Get("A_x").IsOwned());
    EXPECT_TRUE(Get("A_x").GetSkinPack().Owned());
    EXPECT_EQ(controller->GetSelectedSkin(), &Get("A_x"));
    EXPECT_EQ(shoe->sprite(), Get("A_x").GetSprite());
}

TEST_F(SkinSaveTest, SavedRowsAreAppliedInTableOrderSoTheLastSelectedRowIsWorn) {
    // Pack B's rows come first in the table: applied in table order, A's later row is the one worn,
    // whatever the packs' names sort as.
    Database().WriteSkins({Row("B", "y", true, true), Row("A", "x", true, true)});
    MakeController();
    EXPECT_EQ(controller->GetSelectedSkin(), &Get("A_x"));

    const auto saved = Database().GetSkins();
    // The size counts shoes, not rows. B stays first although "A" sorts before it, so GetSkins()
    // keeps the order of the table.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.begin()->first, "B");
}

TEST_F(SkinSaveTest, RowsOfSkinsAndPacksNoLongerInTheContentAreIgnoredAndKept) {
    Database().WriteSkinsPacks({"gone", "A"});
    Database().WriteSkins({Row("gone", "default", true, true), Row("A", "vanished", true, true)});
    MakeController();

    ASSERT_TRUE(SkinManagement::Instance().GetIsInitialized());
    // The unknown pack "gone" stands before "A" in the table and does not stop "A" from being
    // applied.
    EXPECT_TRUE(Get("A_x").GetSkinPack().Owned());
    // Both selected rows name skins that do not exist, so the display is the one a new game starts
    // with.
    EXPECT_EQ(controller->GetSelectedSkin(), &Get("B_default"));

    SkinManagement::Instance().SaveSkins();
    // Still "gone" and "A": saving neither deletes the unknown pack nor adds a second row for the
    // known one.
    EXPECT_EQ(Database().GetSkinsPacks().size(), 2u);
    EXPECT_EQ(Database().GetSkins().count("gone"), 1u);
}

TEST_F(SkinSaveTest, ARowSelectedButNotOwnedIsLoggedAndCostsNothingElse) {
    // The second row is valid and comes after the bad one, which shows that loading goes on past
    // it.
    Database().WriteSkins({Row("A", "x", false, true), Row("B", "y", true, false)});
    Testing::LogCapture log;
    MakeController();

    ASSERT_TRUE(SkinManagement::Instance().GetIsInitialized());
    EXPECT_FALSE(Get("A_x").IsOwned());
    EXPECT_TRUE(Get("B_y").IsOwned());
    EXPECT_EQ(controller->GetSelectedSkin(), &Get("B_default"));
    EXPECT_TRUE(log.Contains("Skin A_x is saved as selected but not owned"));
}

TEST_F(SkinSaveTest, ARegistrationThatFailedLeavesTheSavedPurchasesAlone) {
    Database().WriteSkinsPacks({"A"});
    Database().WriteSkins({Row("A", "x", true, true)});
    // Two skins of one pack share the name "default", which makes the whole registration fail, the
    // valid pack A included.
    const std::string broken = R"({"shoe_name": "C", "boxes_count": 0, "skins": [
        {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
        {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0}]})";
    UseContent({{"1_a", Samples::PackA}, {"3_c", broken}}, Samples::NoAccessories);
    {
        // The inner block ends the quiet log before the capture below starts, so the captured line
        // can come only from SaveSkins() and not from the refused registration.
        Testing::QuietLog theRefusalIsLogged;
        MakeController();
    }
    ASSERT_FALSE(SkinManagement::Instance().GetIsInitialized());
    Testing::LogCapture log;

    SkinManagement::Instance().SaveSkins();

    // With nothing registered, a save must leave both tables as they were; writing the empty state
    // over them would lose the player's purchases.
    EXPECT_EQ(Database().GetSkins().at("A"), std::vector<SkinDataPack>{Row("A", "x", true, true)});
    EXPECT_EQ(Database().GetSkinsPacks(), std::vector<std::string>{"A"});
    EXPECT_TRUE(log.Contains("Skins are not registered"));
}

} // namespace
} // namespace Quorlan::Tapstride::Skins
