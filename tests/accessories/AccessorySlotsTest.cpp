// Wearing items: the four accessory slots, the clothes item, and the income multiplier that follows them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "accessories/AccessoryContentSamples.h"
#include "config/ConVar.h"
#include "config/Settings.h"
#include "skins/CollectionsFixture.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Accessories {
namespace {

// Each test starts with the controller made and nothing worn, so the multiplier is 1.0 and all
// four slots are free. The recorded changes show how often the setting was written and not just
// where it ended.
class AccessorySlotsTest : public Testing::CollectionsFixture {
protected:
    void SetUp() override {
        UseContent({{"a", Samples::OnePack}}, Samples::Wardrobe);
        MakeController();
        // The listener is added after MakeController(), so writes made while the items register do
        // not appear in the recorded changes.
        Config::Settings::Instance()
            .getConVar("accessories_bonus")
            .OnValueChange.Add([this](Config::ConVar&, const Config::Value& oldValue, const Config::Value& newValue) {
                changes.push_back({std::get<float>(oldValue), std::get<float>(newValue)});
            });
    }
    static AccessoriesManagement& Registry() { return AccessoriesManagement::Instance(); }
    static Accessory& Get(const std::string& name) { return *Registry().GetAccessory(name); }
    static float Bonus() { return Config::Settings::Instance().getFloat("accessories_bonus"); }

    // Wearing an item and taking it off log each step, in every test here.
    Testing::QuietLog quiet;
    std::vector<std::pair<float, float>> changes; // (old, new) of "accessories_bonus"
};

TEST_F(AccessorySlotsTest, EachWornItemAddsFivePercentUpToAQuarter) {
    Get("shirt").SelectAccessories();
    EXPECT_FLOAT_EQ(Bonus(), 1.05f);
    const char* four[] = {"a1", "a2", "free", "a4"};
    for (int slot = 0; slot < 4; ++slot) {
        Registry().SelectSlot(slot, Get(four[slot]));
        EXPECT_EQ(Get(four[slot]).GetSlot(), slot);
        EXPECT_TRUE(Get(four[slot]).IsSelected());
    }
    EXPECT_EQ(Bonus(), 1.25f); // exactly: the multiplier follows the count, not a sum of float steps
    EXPECT_EQ(Registry().GetFreeSlotsCount(), 0);
    EXPECT_EQ(Registry().GetFirstFreeSlot(), -1);
    EXPECT_FALSE(Registry().IsFreeSlot());
    // Five items give five notifications, one for each item put on, running from 1.0 up to 1.25.
    ASSERT_EQ(changes.size(), 5u);
    EXPECT_FLOAT_EQ(changes[0].first, 1.0f);
    EXPECT_FLOAT_EQ(changes[4].second, 1.25f);
    // Wearing changes neither ownership nor, for clothes, any slot.
    EXPECT_FALSE(Get("shirt").IsOwned());
    EXPECT_EQ(Get("shirt").GetSlot(), -1);
}

TEST_F(AccessorySlotsTest, SwappingTheAccessoryInASlotTakesTheOldOneOffAndPutsTheNewOneOn) {
    Registry().SelectSlot(0, Get("a1"));
    Registry().SelectSlot(2, Get("a2"));
    // With slots 0 and 2 taken, 1 and 3 are free, and the lower one is reported.
    EXPECT_EQ(Registry().GetFirstFreeSlot(), 1);
    EXPECT_EQ(Registry().GetFreeSlotsCount(), 2);
    // The two changes from dressing are dropped so that only those of the swap are counted below.
    changes.clear();

    // The old accessory has to come off first, because SelectSlot() refuses a slot that is taken.
    // The multiplier goes from 1.10 down to 1.05 and back to 1.10.
    Registry().DeselectAccessory(Get("a2"));
    EXPECT_FLOAT_EQ(Bonus(), 1.05f);
    Registry().SelectSlot(2, Get("a4"));
    EXPECT_FLOAT_EQ(Bonus(), 1.10f);

    EXPECT_EQ(Registry().SelectedAccessories()[2], &Get("a4"));
    EXPECT_EQ(Get("a4").GetSlot(), 2);
    EXPECT_EQ(Get("a2").GetSlot(), -1);
    EXPECT_FALSE(Get("a2").IsSelected());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[0].first, 1.10f);
    EXPECT_FLOAT_EQ(changes[0].second, 1.05f);
}

TEST_F(AccessorySlotsTest, ASlotThatCannotTakeTheItemChangesNothing) {
    // One worn accessory is the baseline that each refused call must leave untouched: multiplier
    // 1.05 and three free slots.
    Registry().SelectSlot(1, Get("a1"));
    struct Case {
        const char* what;
        int slot;
        const char* item;
    };
    // Valid slots run from 0 to 3, so 4 and -1 are the nearest numbers outside. The last case
    // shows that an accessory cannot be moved by selecting it again elsewhere; it has to come off
    // first.
    const Case refused[] = {{"slot taken", 1, "a2"},
                            {"no such slot", 4, "a2"},
                            {"negative slot", -1, "a2"},
                            {"clothes", 0, "shirt"},
                            {"in another slot already", 0, "a1"}};
    for (const Case& c : refused) {
        // The refusals differ in exception type, so the loop only asks that something is thrown;
        // two of the types are checked further down.
        EXPECT_ANY_THROW(Registry().SelectSlot(c.slot, Get(c.item))) << c.what;
        EXPECT_FLOAT_EQ(Bonus(), 1.05f) << c.what;
        EXPECT_EQ(Registry().GetFreeSlotsCount(), 3) << c.what;
    }
    EXPECT_EQ(Get("a1").GetSlot(), 1);
    EXPECT_FALSE(Get("a2").IsSelected());
    EXPECT_FALSE(Get("shirt").IsSelected());
    // This is the first case of the table again, already shown to throw, repeated here to read its
    // message.
    try {
        Registry().SelectSlot(1, Get("a2"));
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Slot is already selected!");
    }
    // std::out_of_range derives from std::logic_error, so a handler for the latter catches a bad
    // slot number as well as a taken slot.
    EXPECT_THROW(Registry().SelectSlot(7, Get("a2")), std::out_of_range);
}

TEST_F(AccessorySlotsTest, TakingOutAnAccessoryThatIsNotInTheSlotItNamesChangesNothing) {
    Registry().SelectSlot(0, Get("a1"));
    // SetId() changes only the number the item carries, not the registry's slot list. Taking a2
    // out must therefore compare the slot's occupant with the item; going by the number alone
    // would empty the slot of a1.
    Get("a2").SetId(0); // claims slot 0, which holds a1
    Testing::LogCapture log;

    Registry().DeselectAccessory(Get("a2"));
    Registry().DeselectAccessory(Get("a4")); // in no slot at all

    EXPECT_EQ(Registry().SelectedAccessories()[0], &Get("a1"));
    EXPECT_TRUE(Get("a1").IsSelected());
    EXPECT_FLOAT_EQ(Bonus(), 1.05f);
    // The log shows the number each item names: 0 for a2, and -1 for a4, which has no slot.
    EXPECT_TRUE(log.Contains("Accesory slot : 0"));
    EXPECT_TRUE(log.Contains("Accesory slot : -1"));
}

TEST_F(AccessorySlotsTest, TheMultiplierCountsEveryWornItemOnceHoweverOftenItIsPutOnOrTakenOff) {
    Get("shirt").SelectAccessories();
    Get("shirt").SelectAccessories();
    EXPECT_FLOAT_EQ(Bonus(), 1.05f);
    Get("shirt").DeselectAccesory();
    Get("shirt").DeselectAccesory();
    Get("jacket").DeselectAccesory();
    EXPECT_EQ(Bonus(), 1.0f);
    // However often items go on and off, no rounding error builds up.
    for (int round = 0; round < 50; ++round) {
        for (const char* name : {"shirt", "a1", "a2", "free", "a4"})
            Get(name).SelectAccessories();
        EXPECT_EQ(Bonus(), 1.25f);
        // Items come off in another order than they went on, so slots also empty out of sequence
        // before the next round fills them.
        for (const char* name : {"a4", "shirt", "a2", "free", "a1"})
            Get(name).DeselectAccesory();
        EXPECT_EQ(Bonus(), 1.0f);
    }
    EXPECT_FALSE(Get("shirt").IsSelected());
}

TEST_F(AccessorySlotsTest, ChangingClothesIsTakingOneOffAndPuttingTheOtherOn) {
    Get("shirt").SelectAccessories();
    Get("shirt").DeselectAccesory();
    Get("jacket").SelectAccessories();
    EXPECT_FLOAT_EQ(Bonus(), 1.05f);
    EXPECT_TRUE(Get("jacket").IsSelected());
    EXPECT_FALSE(Get("shirt").IsSelected());
    // Clothes take no slot, so all four stay free through the change.
    EXPECT_EQ(Registry().GetFreeSlotsCount(), 4);
}

TEST_F(AccessorySlotsTest, RegisteringAgainStartsTheMultiplierOverFromWhatIsWorn) {
    Registry().SelectSlot(0, Get("a1"));
    Get("shirt").SelectAccessories();
    // Registering again reads the worn items back from the saved rows, so the save has to come
    // first.
    Registry().SaveAccessories();

    Registry().RegisterSkins();

    // Two worn items give 1 + 2 * 0.05 = 1.10. Adding them to the old multiplier instead of
    // starting over would give 1.20.
    EXPECT_FLOAT_EQ(Bonus(), 1.10f);
    EXPECT_EQ(Registry().SelectedAccessories()[0], &Get("a1"));
    EXPECT_EQ(Registry().GetFreeSlotsCount(), 3);
}

} // namespace
} // namespace Quorlan::Tapstride::Accessories
