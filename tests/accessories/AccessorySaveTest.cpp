// What the accessories write to the `accessories` table and how loading it wears the items again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/AccessoryContentSamples.h"
#include "config/Settings.h"
#include "persistence/SQLConnection.h"
#include "skins/CollectionsFixture.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Accessories {
namespace {

using SQL::AccessoryDataPack;

// The name is taken by value and moved into the row, which lets literals and temporaries be passed
// alike.
AccessoryDataPack Row(std::string name, bool owned, bool selected) {
    return AccessoryDataPack{.AccessoryName = std::move(name), .Owned = owned, .Selected = selected};
}

// SetUp() provides the content but makes no controller, because the saved rows are read while the
// items register. A test therefore writes its rows first and calls MakeController() afterwards;
// rows written later would come too late for that load.
class AccessorySaveTest : public Testing::CollectionsFixture {
protected:
    void SetUp() override { UseContent({{"a", Samples::OnePack}}, Samples::Wardrobe); }
    static AccessoriesManagement& Registry() { return AccessoriesManagement::Instance(); }
    // The lookup result is dereferenced unchecked, so tests may pass only names that the wardrobe
    // content registers.
    static Accessory& Get(const std::string& name) { return *Registry().GetAccessory(name); }
    static float Bonus() { return Config::Settings::Instance().getFloat("accessories_bonus"); }
    static SQL::SQLConnection& Database() { return SQL::SQLConnection::Instance(); }

    // Wearing an item and taking it off log each step, in every test here.
    Testing::QuietLog quiet;
};

TEST_F(AccessorySaveTest, TooManySelectedRowsWearTheFirstClothesAndTheFirstFourAccessoriesInRowOrder) {
    // Two clothes and five accessories are mixed on purpose: a4 comes after shirt and still gets
    // slot 1, which shows that clothes use up no slot. Slots 0 to 3 go to a5, a4, free and a2, and
    // nothing is left for a1.
    Database().WriteAccessories({Row("a5", true, true), Row("shirt", true, true), Row("a4", true, true),
                                 Row("jacket", true, true), Row("free", true, true), Row("a2", true, true),
                                 Row("a1", true, true)});
    // The capture has to exist before MakeController(), since the messages checked below are
    // written while the rows load.
    Testing::LogCapture log;
    MakeController();

    const std::vector<const char*> slots = {"a5", "a4", "free", "a2"};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // The registry's slot list and the number kept in the item are two records of the same
        // fact and have to agree.
        EXPECT_EQ(Registry().SelectedAccessories()[slot], &Get(slots[slot])) << slot;
        EXPECT_EQ(Get(slots[slot]).GetSlot(), static_cast<int>(slot));
    }
    EXPECT_TRUE(Get("shirt").IsSelected());
    EXPECT_FALSE(Get("jacket").IsSelected());
    EXPECT_FALSE(Get("a1").IsSelected());
    EXPECT_TRUE(Get("a1").IsOwned()) << "surplus items stay owned";
    // One clothes item and four accessories count: 1 + 5 * 0.05 = 1.25. The surplus jacket and a1
    // add nothing.
    EXPECT_FLOAT_EQ(Bonus(), 1.25f);
    EXPECT_TRUE(log.Contains("Too much clothes is selected."));
    EXPECT_TRUE(log.Contains("Too much accessories is selected. Deselect a1"));
    EXPECT_TRUE(log.Contains("First free slot : 3"));
}

TEST_F(AccessorySaveTest, ASelectedRowWearsTheItemEvenWhenItIsNotOwned) {
    // No item of the wardrobe is called "unknown"; its row is passed over and the rows before it
    // still take effect.
    Database().WriteAccessories({Row("jacket", false, true), Row("a1", true, false), Row("unknown", true, true)});
    MakeController();

    EXPECT_TRUE(Get("jacket").IsSelected());
    EXPECT_FALSE(Get("jacket").IsOwned());
    EXPECT_TRUE(Get("a1").IsOwned());
    EXPECT_FALSE(Get("a1").IsSelected());
    // Only the jacket is worn, so the multiplier is 1 + 0.05.
    EXPECT_FLOAT_EQ(Bonus(), 1.05f);
}

TEST_F(AccessorySaveTest, WhatWasBoughtAndWornComesBackAtTheNextLaunchInFreshSlots) {
    MakeController();
    Get("a2").BuyAccessories();
    Get("a4").BuyAccessories();
    Get("shirt").BuyAccessories();
    // Slots 3 and 1 run against the row order. Refilling by old slot number would put a4 first,
    // while refilling by row puts a2 first, so the check after the relaunch can tell the two
    // apart.
    Registry().SelectSlot(3, Get("a2"));
    Registry().SelectSlot(1, Get("a4"));
    Get("shirt").SelectAccessories();
    Registry().SaveAccessories();

    // Each registered item gets a row, even when it is neither owned nor worn, and the order is
    // that of the registry and not of the purchases. "free" is owned here although nobody bought
    // it.
    EXPECT_EQ(Database().GetAccessories(),
              (std::vector<AccessoryDataPack>{Row("shirt", true, true), Row("jacket", false, false),
                                              Row("a1", false, false), Row("a2", true, true), Row("free", true, false),
                                              Row("a4", true, true), Row("a5", false, false)}));

    RelaunchWithController();

    EXPECT_FLOAT_EQ(Bonus(), 1.15f);
    EXPECT_TRUE(Get("shirt").IsSelected());
    // Saved slot numbers are not kept: the worn accessories fill the slots from 0 in row order.
    EXPECT_EQ(Registry().SelectedAccessories()[0], &Get("a2"));
    EXPECT_EQ(Registry().SelectedAccessories()[1], &Get("a4"));
    EXPECT_EQ(Registry().GetFreeSlotsCount(), 2);
    EXPECT_FALSE(Get("a1").IsOwned());
}

TEST_F(AccessorySaveTest, TakingItemsOffIsSavedToo) {
    Database().WriteAccessories({Row("a1", true, true), Row("shirt", true, true)});
    MakeController();
    // An accessory leaves its slot through the registry, while clothes, which have no slot, come
    // off through the item itself. Both ways have to reach the saved rows.
    Registry().DeselectAccessory(Get("a1"));
    Get("shirt").DeselectAccesory();
    Registry().SaveAccessories();

    RelaunchWithController();

    EXPECT_FLOAT_EQ(Bonus(), 1.0f);
    EXPECT_TRUE(Get("a1").IsOwned());
    EXPECT_FALSE(Get("a1").IsSelected());
    EXPECT_FALSE(Get("shirt").IsSelected());
}

TEST_F(AccessorySaveTest, ARegistrationThatFailedLeavesTheSavedPurchasesAlone) {
    Database().WriteAccessories({Row("a1", true, true)});
    // This replaces the content from SetUp() before a controller has read it. An entry with
    // nothing but a name is enough to make the registration fail.
    UseContent({{"a", Samples::OnePack}}, R"({"objects": [{"name": "a1"}]})");
    Testing::LogCapture log;
    MakeController();
    ASSERT_FALSE(Registry().GetIsInitialized());
    EXPECT_TRUE(log.Contains("Accessories not registered: Accessories/objects.json: field 'objects': entry 0 (a1)"));
    EXPECT_TRUE(Skins::SkinManagement::Instance().GetIsInitialized()) << "the skins do not depend on them";

    // Saving after a failed registration must not write, or the registry's missing items would
    // replace the purchase of a1 in the table.
    Registry().SaveAccessories();

    EXPECT_EQ(Database().GetAccessories(), std::vector<AccessoryDataPack>{Row("a1", true, true)});
}

} // namespace
} // namespace Quorlan::Tapstride::Accessories
