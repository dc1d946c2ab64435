// Buying and wearing skins, the rules of packs, and prices under the remote multiplier.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "skins/CollectionsFixture.h"
#include "skins/SkinContentSamples.h"

namespace Quorlan::Tapstride::Skins {
namespace {

// Each test starts as a new game with the controller made: B_default is worn, and A_x is not
// owned.
class SkinSelectionTest : public Testing::CollectionsFixture {
protected:
    void SetUp() override {
        UseContent({{"1_a", Samples::PackA}, {"2_b", Samples::PackB}}, Samples::NoAccessories);
        MakeController();
    }
    static Skin& Get(const std::string& key) { return *SkinManagement::Instance().GetSkin(key); }
};

TEST_F(SkinSelectionTest, AnUnownedSkinCannotBeWornAndTheDisplayStays) {
    Skin& shown = Get("B_default");
    // The exception is caught by hand because its message is checked too. FAIL() leaves the test
    // at once, so the checks on the display run only after the expected refusal.
    try {
        Get("A_x").SelectSkin();
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Select Skin error : owned = false");
    }
    EXPECT_EQ(controller->GetSelectedSkin(), &shown);
    EXPECT_EQ(shoe->sprite(), shown.GetSprite());
}

// Buying a pack twice throws, so BuySkin() may buy the pack only when it is not owned yet; the
// second purchase below depends on that.
TEST_F(SkinSelectionTest, BuyingOwnsTheSkinAndItsPackOnceAndWearingMovesTheSelection) {
    SkinPack& pack = Get("A_x").GetSkinPack();
    Get("A_x").BuySkin();
    EXPECT_TRUE(Get("A_x").IsOwned());
    EXPECT_TRUE(pack.Owned());
    EXPECT_FALSE(Get("A_x").IsSelected()) << "buying does not wear";

    // A second skin of a pack owned already leaves the pack alone.
    EXPECT_NO_THROW(Get("A_rare").BuySkin());
    EXPECT_TRUE(pack.Owned());

    Get("A_x").SelectSkin();
    EXPECT_TRUE(Get("A_x").IsSelected());
    EXPECT_FALSE(Get("B_default").IsSelected());
    EXPECT_EQ(controller->GetSelectedSkin(), &Get("A_x"));
}

TEST_F(SkinSelectionTest, APackListsOnlyItsOwnSkinsOnceAndIsBoughtOnce) {
    SkinPack& a = Get("A_x").GetSkinPack();
    // Two different refusals: A_x is already listed in the pack, and B_y belongs to another one.
    // The size afterwards shows that neither attempt added anything.
    EXPECT_THROW(a.AddSkin(Get("A_x")), std::invalid_argument);
    EXPECT_THROW(a.AddSkin(Get("B_y")), std::invalid_argument);
    EXPECT_EQ(a.Skins().size(), 4u);

    a.Buy();
    EXPECT_THROW(a.Buy(), std::logic_error);
    EXPECT_TRUE(a.Owned());
}

TEST_F(SkinSelectionTest, PricesFollowTheRemoteMultiplierRoundingHalvesToEven) {
    // Rounding halves up would give 5, 12.5 -> 13 and 2.5 -> 3 where the table has 4, 12 and 2.
    // These multipliers are exact in binary, so the products are true halves. Zero is a valid
    // multiplier and makes a skin free.
    struct Case {
        float multiplier;
        int gold;  // of A_rare, base 3
        int boxes; // of A_rare, base 5
    };
    // 4.5 -> 4 and 7.5 -> 8: halves to the even neighbour; 2.5 -> 2 and 12.5 -> 12 likewise.
    const Case cases[] = {{1.0f, 3, 5}, {1.5f, 4, 8}, {2.5f, 8, 12}, {0.5f, 2, 2}, {0.0f, 0, 0}};
    for (const Case& c : cases) {
        // The skins are registered already, so a new multiplier has to reach their prices without
        // a relaunch.
        SetSkinCostMultiplier(c.multiplier);
        EXPECT_EQ(Get("A_rare").GetGoldCost(), c.gold) << c.multiplier;
        EXPECT_EQ(Get("A_rare").GetBoxesCost(), c.boxes) << c.multiplier;
    }
}

TEST_F(SkinSelectionTest, ABrokenRemoteMultiplierLeavesTheBasePrice) {
    // The base prices of B_y are 5 gold and 2 boxes; a negative or non-finite multiplier counts as
    // 1.
    for (float broken : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SetSkinCostMultiplier(broken);
        EXPECT_EQ(Get("B_y").GetGoldCost(), 5) << broken;
        EXPECT_EQ(Get("B_y").GetBoxesCost(), 2) << broken;
    }
    // This multiplier is finite and positive, so it is applied. The product of 5e30 does not fit
    // 32 bits and is held at the largest value.
    SetSkinCostMultiplier(1e30f);
    EXPECT_EQ(Get("B_y").GetGoldCost(), std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace Quorlan::Tapstride::Skins
