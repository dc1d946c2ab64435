// Registering the avatar items: what a fresh game owns and wears, prices, duplicates, content mistakes,
// and the items the game ships with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accessories/AccessoriesObjectsPack.h"
#include "accessories/AccessoryContentSamples.h"
#include "config/Settings.h"
#include "engine/res/ContentError.h"
#include "engine/res/Resources.h"
#include "engine/res/Sprite.h"
#include "skins/CollectionsFixture.h"
#include "collections/SkinAlreadyRegisterException.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Accessories {
namespace {

// Reads the bonus from the "accessories_bonus" setting, not from the registry, so the tests check
// the value where it is stored.
class AccessoryRegistrationTest : public Testing::CollectionsFixture {
protected:
    static AccessoriesManagement& Registry() { return AccessoriesManagement::Instance(); }
    static float Bonus() { return Config::Settings::Instance().getFloat("accessories_bonus"); }
};

TEST_F(AccessoryRegistrationTest, AFreshGameOwnsTheFreeItemsAndWearsNothing) {
    UseContent({{"a", Samples::OnePack}}, Samples::Wardrobe);
    MakeController();

    ASSERT_TRUE(Registry().GetIsInitialized());
    std::vector<std::string> names;
    for (Accessory* item : Registry().GetAccessories()) {
        names.push_back(item->GetSkinName());
        // Checked in both directions: "free", the one item with cost 0, must be owned, and the
        // other six must not be.
        EXPECT_EQ(item->IsOwned(), item->GetSkinName() == "free") << item->GetSkinName();
        EXPECT_FALSE(item->IsSelected());
        // -1 means the item sits in no slot.
        EXPECT_EQ(item->GetSlot(), -1);
        // Whatever the content says, every item is labelled with the same bonus.
        EXPECT_EQ(item->GetBonusType(), BonusType::HIGHER_INCOME);
        // The entry for "a4" asks for GOLD_BAR_CHANCE with a value of 3, so it is the item that
        // puts this rule to the test; the other entries name no bonus.
        EXPECT_EQ(item->GetBonusValue(), 1.0f);
    }
    // Items keep the order of the content file: "shirt" at 10 stays ahead of "jacket" at 5, so
    // nothing has sorted them by cost or name.
    EXPECT_EQ(names, (std::vector<std::string>{"shirt", "jacket", "a1", "a2", "free", "a4", "a5"}));
    EXPECT_EQ(Registry().GetFreeSlotsCount(), 4);
    // With nothing worn the bonus is the neutral factor 1, not 0.
    EXPECT_FLOAT_EQ(Bonus(), 1.0f);

    Accessory& jacket = *Registry().GetAccessory("jacket");
    EXPECT_EQ(jacket.GetAccessoryType(), AccessoryType::CLOTHES);
    EXPECT_EQ(jacket.GetPaymentType(), PaymentType::BOXES);
    EXPECT_EQ(jacket.GetUnlockLevel(), 3);
    // An unknown name gives null, not an exception, so callers have to check the result.
    EXPECT_EQ(Registry().GetAccessory("hat"), nullptr);
}

TEST_F(AccessoryRegistrationTest, ThePriceIsTheBaseTimesTheSkinMultiplierInTheItemsOwnCurrency) {
    UseContent({{"a", Samples::OnePack}}, Samples::Wardrobe);
    MakeController();
    SetSkinCostMultiplier(1.5f);
    // The two prices together pin the rounding of halves: 5 * 1.5 = 7.5 gives 8 and 3 * 1.5 = 4.5
    // gives 4. Rounding halves up would make the second 5, and cutting off the fraction would make
    // the first 7.
    EXPECT_EQ(Registry().GetAccessory("a1")->GetCost(), 8); // 7.5 to the even 8
    EXPECT_EQ(Registry().GetAccessory("a2")->GetCost(), 4); // 4.5 to the even 4
    EXPECT_EQ(Registry().GetAccessory("free")->GetCost(), 0);
    // The items are not registered again here, so the return from 8 to 5 shows that the price
    // follows the current multiplier and the base cost was not overwritten.
    SetSkinCostMultiplier(1.0f);
    EXPECT_EQ(Registry().GetAccessory("a1")->GetCost(), 5);
}

// The two entries share a name but cost 1 and 2, so the price shows afterwards which of them was
// kept. RegisterSkins is called directly so that its exception reaches the test.
TEST_F(AccessoryRegistrationTest, ANameTwiceFailsRegistrationNamingTheEntry) {
    const std::string twice = R"({"objects": [)" + Samples::Item("cap", 1, 1, "GOLD", "ACCESSORY") + "," +
                              Samples::Item("cap", 2, 1, "GOLD", "ACCESSORY") + "]}";
    UseContent({{"a", Samples::OnePack}}, twice);
    Testing::LogCapture log;

    try {
        Registry().RegisterSkins();
        FAIL() << "no exception";
    } catch (const Skins::SkinAlreadyRegisterException& error) {
        EXPECT_STREQ(error.what(), "Accessory cap already register!");
    }
    EXPECT_FALSE(Registry().GetIsInitialized());
    // Entries are counted from 0, so the second "cap" is entry 1. The log adds the file, field and
    // entry, which the exception text above does not carry.
    EXPECT_TRUE(
        log.Contains("Accessories/objects.json: field 'objects': entry 1 (cap): Accessory cap already register!"));
    // Registration is not rolled back: the first "cap" can still be looked up, although the
    // registry does not count as initialized.
    EXPECT_EQ(Registry().GetAccessory("cap")->GetCost(), 1);
}

TEST_F(AccessoryRegistrationTest, AMistakeInTheContentNamesTheFileAndTheEntry) {
    // Left open on purpose: each case supplies the remaining fields, and the loop closes the
    // entry, the list and the document.
    const std::string head = R"({"objects": [{"name": "cap", "sprite": "sprites/thumb.svg", )";
    struct Case {
        std::string fields;
        std::string message;
    };
    // Each case spoils one field of an otherwise valid entry. Messages are matched as a part of
    // the error text, so a case that ends at the field name leaves the reason unchecked.
    const Case cases[] = {
        {R"("cost": 1, "unlock_lvl": 1, "payment_type": "GEMS", "accessory_type": "ACCESSORY")",
         "entry 0 (cap): field 'payment_type': expected GOLD or BOXES, not 'GEMS'"},
        {R"("cost": 1, "unlock_lvl": 1, "payment_type": "GOLD", "accessory_type": "HAT")",
         "entry 0 (cap): field 'accessory_type': expected CLOTHES or ACCESSORY"},
        {R"("cost": 1, "unlock_lvl": -2, "payment_type": "GOLD", "accessory_type": "ACCESSORY")",
         "entry 0 (cap): field 'unlock_lvl': expected a whole number of 0 or more"},
        {R"("cost": 1.5, "unlock_lvl": 1, "payment_type": "GOLD", "accessory_type": "ACCESSORY")",
         "entry 0 (cap): field 'cost'"},
        {R"("cost": 1, "payment_type": "GOLD", "accessory_type": "ACCESSORY")", "entry 0 (cap): field 'unlock_lvl'"},
        {R"("cost": 1, "unlock_lvl": 1, "payment_type": "GOLD", "accessory_type": "ACCESSORY", "bonus_type": "LUCK")",
         "entry 0 (cap): field 'bonus_type'"},
    };
    for (const Case& c : cases) {
        UseContent({{"a", Samples::OnePack}}, head + c.fields + "}]}");
        try {
            (void)AccessoriesObjectsPack::Load();
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.fields << ": no error";
        } catch (const Engine::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Accessories/objects.json: field 'objects': " + c.message), std::string::npos)
                << message;
        }
    }
}

TEST_F(AccessoryRegistrationTest, WithoutTheContentFileRegistrationFails) {
    UseContent({{"a", Samples::OnePack}}, "");
    // Removing a path that does not exist is not an error for std::filesystem::remove, so this
    // step works whether or not a file was written there.
    std::filesystem::remove(Engine::Resources::AssetsFolder() / "Accessories" / "objects.json");
    EXPECT_THROW(Registry().RegisterSkins(), Engine::ContentError);
    EXPECT_FALSE(Registry().GetIsInitialized());
}

// No UseContent call here, so this checks the game's own items. The limits are lower bounds, so
// adding items does not break the test.
TEST_F(AccessoryRegistrationTest, TheShippedItemsMixClothesAndAccessoriesGoldAndBoxesAndLevels) {
    MakeController();
    ASSERT_TRUE(Registry().GetIsInitialized());

    const std::vector<Accessory*> items = Registry().GetAccessories();
    EXPECT_GE(items.size(), 8u);
    int clothes = 0, accessories = 0, gold = 0, boxes = 0, levels = 0;
    for (const Accessory* item : items) {
        // A picture that could not be found is recognised by the sprite's flag, so the name is
        // printed to point at the entry to correct.
        EXPECT_FALSE(item->GetSprite()->missing) << item->GetSkinName();
        // Each comparison adds 1 when true and 0 when false, so one pass fills all five counts.
        clothes += item->GetAccessoryType() == AccessoryType::CLOTHES;
        accessories += item->GetAccessoryType() == AccessoryType::ACCESSORY;
        gold += item->GetPaymentType() == PaymentType::GOLD;
        boxes += item->GetPaymentType() == PaymentType::BOXES;
        levels += item->GetUnlockLevel() > 1;
    }
    EXPECT_GT(clothes, 1);
    // At least five accessories are needed to outnumber the four slots that a fresh game has free.
    EXPECT_GT(accessories, 4) << "more accessories than slots, so choosing matters";
    EXPECT_GT(gold, 0);
    EXPECT_GT(boxes, 0);
    EXPECT_GT(levels, 0);
    EXPECT_FLOAT_EQ(Bonus(), 1.0f);
}

} // namespace
} // namespace Quorlan::Tapstride::Accessories
