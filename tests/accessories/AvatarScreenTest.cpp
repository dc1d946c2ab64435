/*
 * Drives the avatar screen and its chooser through their buttons and checks the effect on the
 * items, the purse and the displayed text. The fixture registers a catalog built from JSON
 * strings, creates the navigation and the windows, and opens the avatar window. Tapping the
 * clothes button or a slot opens the chooser; a new choice is passed to the accessory registry and
 * leads back to the avatar, where the income multiplier is shown again. Tiles show the level and
 * purse of their last refresh, so a test that changes either one reopens the window or calls
 * ReloadRows() before it looks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accessories/AccessoriesManagement.h"
#include "accessories/Accessory.h"
#include "accessories/screen/AvatarWindowsBuilder.h"
#include "accessories/screen/Popup_Avatar.h"
#include "accessories/screen/Popup_Avatar2.h"
#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "skins/CollectionsFixture.h"
#include "support/QuietLog.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Accessories::AccessoriesManagement;
using Accessories::Accessory;
using Accessories::Popup_Avatar;

// One catalog entry is glued together as JSON text. Nothing is escaped, so names and types must
// not contain quotes or backslashes.
std::string Item(const std::string& name, int cost, int level, const char* payment, const char* type) {
    return R"({"name": ")" + name + R"(", "sprite": "sprites/thumb.svg", "cost": )" + std::to_string(cost) +
           R"(, "unlock_lvl": )" + std::to_string(level) + R"(, "payment_type": ")" + payment +
           R"(", "accessory_type": ")" + type + R"("})";
}

/// Five clothes (the free tee; the hoodie for 5 boxes from level 10; three for gold) and five accessories
/// (four free ones and a ring for 8 gold).
const std::string Items =
    R"({"objects": [)" + Item("tee", 0, 1, "GOLD", "CLOTHES") + "," + Item("hoodie", 5, 10, "BOXES", "CLOTHES") + "," +
    Item("jacket", 12, 1, "GOLD", "CLOTHES") + "," + Item("suit", 20, 1, "GOLD", "CLOTHES") + "," +
    Item("coat", 3, 1, "GOLD", "CLOTHES") + "," + Item("cap", 0, 1, "GOLD", "ACCESSORY") + "," +
    Item("watch", 0, 1, "GOLD", "ACCESSORY") + "," + Item("chain", 0, 1, "GOLD", "ACCESSORY") + "," +
    Item("band", 0, 1, "GOLD", "ACCESSORY") + "," + Item("ring", 8, 2, "GOLD", "ACCESSORY") + "]}";

class AvatarScreenTest : public CollectionsFixture {
protected:
    // The order matters: the items have to be registered before the windows that list them are
    // built, and the navigation must exist before it can open the avatar window.
    AvatarScreenTest() {
        UseContent({{"01_solo", R"({"shoe_name": "solo", "boxes_count": 0, "skins": [
            {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0}]})"}},
                   Items);
        account = &Create("Account").AddComponent<Player::PlayerAccount>();
        MakeController();
        navigation = &Create("Navigation").AddComponent<Helpers::UI::UIManager>();
        windows.emplace(Accessories::BuildAvatarWindows(*canvas));
        navigation->GoToScreen(windows->Avatar);
        Frames(2);
    }

    Popup_Avatar& Screen() { return windows->Screen; }
    Accessory& ItemNamed(const std::string& name) { return *AccessoriesManagement::Instance().GetAccessory(name); }
    // Tiles are matched by the address of their item, and an unknown tile throws because there is
    // no reference to return. The reference stays useful across ReloadRows(), which updates the
    // tiles in place; the hoodie test relies on that.
    const Accessories::ItemTile& TileOf(const std::string& name) {
        for (const Accessories::ItemTile& tile : Screen().Elements())
            if (tile.accessory == &ItemNamed(name)) return tile;
        throw std::logic_error("no tile shows " + name);
    }
    // The type is spelled out so that the setting is stored as a 32-bit integer.
    void SetLevel(int level) { Config::Settings::Instance().setValue("player_lvl", std::int32_t{level}); }
    /// The names the chooser lists, in order.
    std::vector<std::string> Choices() {
        std::vector<std::string> names;
        // Tiles whose parent is inactive are not on show and are left out.
        for (const Accessories::ChoiceTile& choice : windows->Choices.UsedObjects())
            if (choice.Parent->activeSelf()) names.push_back(choice.Parent->name());
        return names;
    }
    /// Taps choice `index` of the chooser.
    void Choose(std::size_t index) { windows->Choices.UsedObjects().at(index).button->onClick.Invoke(); }
    // Slots count from 0 here, so OpenSlot(1) taps the second one.
    void OpenSlot(std::size_t slot) {
        QuietLog quiet;
        Screen().buttons.at(slot).click->onClick.Invoke();
    }
    std::string Multiplier() { return Screen().BonusValue->text(); }

    Player::PlayerAccount* account = nullptr;
    Helpers::UI::UIManager* navigation = nullptr;
    // An optional lets the windows be built in the constructor body, after the items are
    // registered, and not together with the members.
    std::optional<Accessories::AvatarWindows> windows;
};

TEST_F(AvatarScreenTest, ListsGrowByLinesOfTwoAndTheOuterAreaHoldsBoth) {
    const float line = Screen().LineHeight;
    // Five items in lines of two need three lines (2 + 2 + 1), so an incomplete line counts in
    // full. The clothes list adds its heading, and the outer area has to hold both lists plus the
    // gaps.
    EXPECT_FLOAT_EQ(Screen().ScrollviewClothes->rectTransform().sizeDelta().y, 3 * line + Screen().ClothesHeading);
    EXPECT_FLOAT_EQ(Screen().ScrollviewAccessories->rectTransform().sizeDelta().y, 3 * line);
    EXPECT_FLOAT_EQ(Screen().Scrollview->rectTransform().sizeDelta().y,
                    6 * line + Screen().ClothesHeading + Screen().SectionGaps);
    // The tee costs nothing, so it counts as owned without a purchase and shows that in place of a
    // price.
    EXPECT_EQ(TileOf("tee").Count->text(), "Owned");
    EXPECT_EQ(TileOf("jacket").Count->text(), "12");
    EXPECT_TRUE(TileOf("jacket").GoldImage->activeSelf());
    EXPECT_FALSE(TileOf("jacket").BoxesImage->activeSelf());
}

TEST_F(AvatarScreenTest, AnUnlockLevelKeepsAnItemLockedUntilReachedThenItSellsForItsCurrency) {
    // Six boxes cover the price of five, so at level 9 the missing level alone stops the purchase.
    account->Boxes(6);
    SetLevel(9);
    // Closing and reopening the window makes the tiles take in the new level and purse.
    navigation->CloseWindow();
    navigation->GoToScreen(windows->Avatar);
    const Accessories::ItemTile& hoodie = TileOf("hoodie");
    EXPECT_TRUE(hoodie.Locked->activeSelf());
    EXPECT_TRUE(hoodie.BoxesImage->activeSelf());
    EXPECT_EQ(hoodie.Level->text(), "lvl 10");
    // The click is invoked directly on the button, so the refusal has to come from the purchase
    // itself and not from the cover over the tile.
    hoodie.BuyButton->onClick.Invoke();
    EXPECT_FALSE(ItemNamed("hoodie").IsOwned());
    EXPECT_FLOAT_EQ(account->Boxes(), 6);

    SetLevel(10);
    Screen().ReloadRows();
    EXPECT_FALSE(hoodie.Locked->activeSelf());
    hoodie.BuyButton->onClick.Invoke();
    EXPECT_TRUE(ItemNamed("hoodie").IsOwned());
    // Six boxes less the price of five leave one.
    EXPECT_FLOAT_EQ(account->Boxes(), 1);
    EXPECT_EQ(hoodie.Count->text(), "Owned");
    EXPECT_FALSE(ItemNamed("hoodie").IsSelected()) << "buying does not dress the avatar";
}

TEST_F(AvatarScreenTest, APurseShortOfTheItemsCurrencyBuysNothing) {
    // The jacket costs 12 gold, so 11 is one short. The cover that marks a missing level also
    // marks a purse that is too small.
    account->Gold(11);
    Screen().ReloadRows();
    EXPECT_TRUE(TileOf("jacket").Locked->activeSelf());
    TileOf("jacket").BuyButton->onClick.Invoke();
    EXPECT_FALSE(ItemNamed("jacket").IsOwned());
    EXPECT_FLOAT_EQ(account->Gold(), 11);
}

TEST(AvatarScreenBonusText, CountsWholeStepsOfTheWornItemsAndNeverShowsMinusZero) {
    // Rounding is needed because 1.15 as a float is slightly below 1.15, so cutting off the
    // decimals would show 14%. The value just under 1 would round to minus zero, and 0.95 shows
    // that a multiplier below 1 is displayed as 0% and not as -5%.
    for (const auto& [bonus, text] :
         std::vector<std::pair<float, std::string>>{{1.0f, "Income Multiplier: 0%"},
                                                    {1.05f, "Income Multiplier: 5%"},
                                                    {1.0f + 3 * Accessory::BonusPerItem, "Income Multiplier: 15%"},
                                                    {1.25f, "Income Multiplier: 25%"},
                                                    {0.99999994f, "Income Multiplier: 0%"},
                                                    {0.95f, "Income Multiplier: 0%"}})
        EXPECT_EQ(Popup_Avatar::BonusText(bonus), text) << bonus;
}

TEST_F(AvatarScreenTest, ClothesAndFourAccessoriesMakeTwentyFivePercentAndSlotsSwapAndEmpty) {
    QuietLog quiet; // wearing and the chooser write their steps to the log
    Screen().ClothesButton->onClick.Invoke();
    // The chooser offers owned clothes only, and the free tee is the only one owned so far.
    ASSERT_EQ(Choices(), std::vector<std::string>{"tee"});
    Choose(0);
    EXPECT_EQ(Screen().WornClothes(), &ItemNamed("tee"));
    EXPECT_TRUE(windows->Avatar.activeSelf()) << "choosing goes back to the avatar";

    // A fifth owned accessory is needed so that one is left to swap in once the four free ones
    // fill the slots.
    ItemNamed("ring").BuyAccessories();
    for (std::size_t slot = 0; slot < 4; ++slot) {
        OpenSlot(slot);
        // Choice 0 is a different item each time, because worn accessories drop out of the list:
        // cap, watch, chain and band go into slots 0 to 3.
        Choose(0);
    }
    EXPECT_EQ(Multiplier(), "Income Multiplier: 25%");
    EXPECT_EQ(AccessoriesManagement::Instance().SelectedAccessories().at(1), &ItemNamed("watch"));

    // Slot 2 offers what it holds and what is worn nowhere, not what other slots hold.
    OpenSlot(1);
    // The cap, chain and band are missing because slots 0, 2 and 3 hold them. The slot's own watch
    // stays in the list and is the one marked as selected.
    EXPECT_EQ(Choices(), (std::vector<std::string>{"watch", "ring"}));
    EXPECT_TRUE(windows->Choices.UsedObjects().at(0).Selected->activeSelf());
    EXPECT_FALSE(windows->Choices.UsedObjects().at(1).Selected->activeSelf());
    // Choosing for a filled slot takes the watch off and puts the ring on in one step, so five
    // items stay worn and the multiplier holds at 25%.
    Choose(1);
    EXPECT_EQ(AccessoriesManagement::Instance().SelectedAccessories().at(1), &ItemNamed("ring"));
    EXPECT_FALSE(ItemNamed("watch").IsSelected());
    EXPECT_EQ(Screen().buttons.at(1).Thumbnail->sprite(), ItemNamed("ring").GetSprite());
    EXPECT_EQ(Multiplier(), "Income Multiplier: 25%");

    OpenSlot(3);
    ASSERT_TRUE(windows->Choices.TakeOff->gameObject().activeSelf());
    windows->Choices.TakeOff->onClick.Invoke();
    EXPECT_EQ(AccessoriesManagement::Instance().SelectedAccessories().at(3), nullptr);
    EXPECT_FALSE(Screen().buttons.at(3).Thumbnail->gameObject().activeSelf());
    // Four items are left: the tee and three accessories, 4 * 5%.
    EXPECT_EQ(Multiplier(), "Income Multiplier: 20%");
    EXPECT_TRUE(windows->Avatar.activeSelf());
}

TEST_F(AvatarScreenTest, TappingTheClothesAlreadyWornLeavesTheChooserOpen) {
    QuietLog quiet;
    ItemNamed("coat").BuyAccessories();
    Screen().ClothesButton->onClick.Invoke();
    Choose(0);
    Screen().ClothesButton->onClick.Invoke();
    ASSERT_EQ(Choices(), (std::vector<std::string>{"tee", "coat"}));
    // Choice 0 is the tee that is already on. Nothing changes, so the chooser does not go back as
    // it does after a new choice, and the tee still counts once.
    Choose(0);
    EXPECT_TRUE(windows->Chooser.activeSelf());
    EXPECT_EQ(Multiplier(), "Income Multiplier: 5%");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
