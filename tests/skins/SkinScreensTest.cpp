/*
 * Plays the pack list and the skin grid as a player would, by invoking the tiles' buttons, and
 * checks that the account, the skins, the main sneaker and the tiles agree afterwards. The fixture
 * builds the content, account, controller, navigation and windows; a test then fills the purse,
 * opens a pack by its index and taps a skin by its key. Navigation works as a stack: the grid
 * opens above the pack list, and going back uncovers the list. Clicks take effect within the call,
 * so a tap's results are checked without running a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerAccount.h"
#include "skins/CollectionsFixture.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"
#include "skins/screen/Popup_Skin1.h"
#include "skins/screen/Popup_Skin2.h"
#include "skins/screen/SkinWindowsBuilder.h"
#include "ui/navigation/UIManager.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Skins::Popup_Skin2;
using Skins::SkinManagement;

/// Pack "shoe": a free default, "pricy" at 12 gold and 3 boxes, "cheap" at 1 gold, a limited skin nobody owns
/// and "last" at 5 gold and 1 box: four tiles in two lines.
const std::string Shoe = R"({"shoe_name": "shoe", "boxes_count": 0, "skins": [
    {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
    {"name": "pricy", "sprite": "sprites/thumb.svg", "cost": 12, "boxes": 3},
    {"name": "cheap", "sprite": "sprites/thumb.svg", "cost": 1, "boxes": 0},
    {"name": "rare", "sprite": "sprites/thumb.svg", "cost": 3, "boxes": 5, "limited": true, "drop": true},
    {"name": "last", "sprite": "sprites/thumb.svg", "cost": 5, "boxes": 1}
]})";
/// Pack "solo": one free skin.
const std::string Solo = R"({"shoe_name": "solo", "boxes_count": 0, "skins": [
    {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0}
]})";

/// The main scene as the skin windows need it: the account, the main sneaker with its skins, navigation,
/// and both windows built by the game's builder.
class SkinScreensTest : public CollectionsFixture {
protected:
    // The base constructors have already made the scene and its canvas. The content must be in
    // place before MakeController(), which registers the skins from it. The file names put "shoe"
    // at index 0 and "solo" at index 1 for OpenPack().
    SkinScreensTest() {
        UseContent({{"01_shoe", Shoe}, {"02_solo", Solo}}, R"({"objects": []})");
        account = &Create("Account").AddComponent<Player::PlayerAccount>();
        MakeController();
        navigation = &Create("Navigation").AddComponent<Helpers::UI::UIManager>();
        windows.emplace(Skins::BuildSkinWindows(*canvas));
    }

    Skins::Skin& SkinOf(const std::string& key) { return *SkinManagement::Instance().GetSkin(key); }
    Popup_Skin2& Screen() { return windows->Skins; }

    /// Opens the pack list and taps the pack's tile, as the player would.
    void OpenPack(std::size_t index) {
        // Frames are run after each of the two steps, so that the list is up before its tile is
        // tapped and the grid is up when the caller goes on.
        navigation->GoToScreen(windows->PackList);
        Frames(2);
        windows->Packs.Tiles().at(index).BuyButton->onClick.Invoke();
        Frames(2);
    }
    // Only the tiles in use are searched, and they are matched by the skin's address. A skin the
    // open pack does not show, such as an unowned limited one, ends in the exception, which fails
    // the test with the key in its message.
    const Skins::SkinTile& TileOf(const std::string& key) {
        for (const Skins::SkinTile& tile : Screen().UsedRows())
            if (tile.Shown == &SkinOf(key)) return tile;
        throw std::logic_error("no tile shows " + key);
    }
    void TapTile(const std::string& key) { TileOf(key).BuyButton->onClick.Invoke(); }
    // Sets both balances outright instead of adding to them, so a test knows the exact sums
    // whatever the account started with.
    void Purse(float gold, float boxes) {
        account->Gold(gold);
        account->Boxes(boxes);
    }

    Player::PlayerAccount* account = nullptr;
    Helpers::UI::UIManager* navigation = nullptr;
    std::optional<Skins::SkinWindows> windows;
};

TEST_F(SkinScreensTest, APackShowsItsSkinsButLimitedOnesNotOwnedAndSizesItsGridByLines) {
    OpenPack(0);
    // Of the five skins in the pack, "rare" is limited and not owned, so it gets no tile.
    ASSERT_EQ(Screen().UsedRows().size(), 4U);
    const float line = Screen().LineHeight;
    // Two lines have one gap between them, so the spacing is counted once.
    EXPECT_FLOAT_EQ(windows->SkinList.Find("Panel/List/Content/Grid")->rectTransform().sizeDelta().y,
                    2 * line + Screen().LineSpacing);
    EXPECT_TRUE(windows->SkinList.activeSelf());
    EXPECT_FALSE(windows->PackList.activeSelf()) << "the pack list waits below on the stack";

    navigation->GoBack();
    OpenPack(1);
    // Going from four tiles to one leaves three spare in the pool; UsedRows() must not count
    // those.
    EXPECT_EQ(Screen().UsedRows().size(), 1U);
    EXPECT_FLOAT_EQ(Screen().GridHeight(1), line) << "a single line has no gap";
    EXPECT_EQ(Screen().PooledRows(), 4U) << "tiles are kept for the largest pack shown";
}

TEST_F(SkinScreensTest, BuyingTakesBothPricesGivesAFifthOfTheGoldAsExperienceAndWearsTheSkin) {
    // 20 - 12 leaves 8 gold and 5 - 3 leaves 2 boxes. Both sums start above the price, so a charge
    // of the whole purse would show.
    Purse(20, 5);
    OpenPack(0);
    // Experience is compared as a difference, so the test does not depend on what the account
    // starts with.
    const float experienceBefore = account->GetBonusExperience();
    // One tap on an unowned tile both buys and wears the skin, whereas BuySkin() alone does not
    // wear it.
    TapTile("shoe_pricy");

    EXPECT_FLOAT_EQ(account->Gold(), 8);
    EXPECT_FLOAT_EQ(account->Boxes(), 2);
    EXPECT_FLOAT_EQ(account->GetBonusExperience() - experienceBefore, 2) << "12 x 0.2 = 2.4 gives 2";
    EXPECT_TRUE(SkinOf("shoe_pricy").IsOwned());
    EXPECT_EQ(controller->GetSelectedSkin(), &SkinOf("shoe_pricy"));
    EXPECT_EQ(shoe->sprite(), SkinOf("shoe_pricy").GetSprite()) << "the main sneaker wears it at once";
    EXPECT_TRUE(TileOf("shoe_pricy").Selected->activeSelf());
    EXPECT_TRUE(TileOf("shoe_pricy").Owned->activeSelf());
    EXPECT_FALSE(TileOf("shoe_pricy").Price->activeSelf());
    EXPECT_FALSE(TileOf("shoe_default").Selected->activeSelf()) << "the marker moved";
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters and
// digits.
struct ShortPurse {
    const char* name;
    float gold;
    float boxes;
};

// SkinScreensTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkinScreensShortTest : public SkinScreensTest, public ::testing::WithParamInterface<ShortPurse> {};

TEST_P(SkinScreensShortTest, APurseShortOfEitherCurrencyBuysNothingAndChargesNothing) {
    Purse(GetParam().gold, GetParam().boxes);
    OpenPack(0);
    const float experienceBefore = account->GetBonusExperience();
    TapTile("shoe_pricy");
    EXPECT_FLOAT_EQ(account->Gold(), GetParam().gold);
    EXPECT_FLOAT_EQ(account->Boxes(), GetParam().boxes);
    EXPECT_FLOAT_EQ(account->GetBonusExperience(), experienceBefore);
    EXPECT_FALSE(SkinOf("shoe_pricy").IsOwned());
    EXPECT_NE(controller->GetSelectedSkin(), &SkinOf("shoe_pricy"));
}

// "pricy" costs 12 gold and 3 boxes. The first two purses are one unit short in one currency and
// exact in the other, so a check that looked at a single currency would let one of them through.
INSTANTIATE_TEST_SUITE_P(Purses, SkinScreensShortTest,
                         ::testing::Values(ShortPurse{"GoldShort", 11, 3}, ShortPurse{"BoxesShort", 12, 2},
                                           ShortPurse{"BothShort", 0, 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// 4 gives 0.8 and rounds to 1, 12 gives 2.4 and rounds to 2, 13 gives 2.6 and rounds to 3; 0 is
// raised to the minimum of 1. A fifth of a whole number never ends in a half, so the rule for ties
// plays no part.
TEST(SkinScreenExperience, AFifthOfTheGoldPriceRoundedAndAtLeastOne) {
    for (const auto& [gold, experience] : std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {10, 2}, {12, 2}, {13, 3}})
        EXPECT_EQ(Popup_Skin2::ExperienceFor(gold), experience) << gold;
}

TEST_F(SkinScreensTest, PricesTurnWhiteAsThePurseCoversThemAndOwnedTilesStayAsTheyAre) {
    Purse(0, 0);
    OpenPack(0);
    // The reference is kept across the change of gold below, so the checks see this same tile
    // being recoloured in place, with the pack not opened again.
    const Skins::SkinTile& pricy = TileOf("shoe_pricy");
    EXPECT_EQ(pricy.CountGold->color(), Screen().colorDisabled);
    EXPECT_EQ(pricy.CountGold->text(), "12");
    EXPECT_EQ(pricy.CountBoxes->text(), "3");

    // Brings the gold from 0 to exactly the price, so an exact sum has to count as enough.
    account->AddGold(12, Player::ItemType::Shoes, "test");
    EXPECT_EQ(pricy.CountGold->color(), Screen().colorEnabled);
    EXPECT_EQ(pricy.CountBoxes->color(), Screen().colorDisabled) << "a gold change leaves the box prices";
    // The default costs 0, which any purse covers; it would have turned white too if owned tiles
    // were not skipped.
    EXPECT_EQ(TileOf("shoe_default").CountGold->color(), Screen().colorDisabled) << "an owned tile is not recoloured";
}

TEST_F(SkinScreensTest, TappingAnOwnedSkinWearsItAndThePackListShowsWhatIsWorn) {
    OpenPack(0);
    // Bought on the skin itself, past the screen, so the tile learns of it only through the redraw
    // that the next tap causes.
    SkinOf("shoe_cheap").BuySkin();
    TapTile("shoe_default");
    EXPECT_EQ(controller->GetSelectedSkin(), &SkinOf("shoe_default"));
    EXPECT_TRUE(TileOf("shoe_default").Selected->activeSelf());
    // A tile bought from outside the screen (a reward) shows as owned on the next redraw.
    EXPECT_TRUE(TileOf("shoe_cheap").Owned->activeSelf());

    navigation->GoBack();
    Frames(2);
    EXPECT_EQ(windows->Packs.Worn->sprite(), SkinOf("shoe_default").GetSprite());
}

TEST_F(SkinScreensTest, TheScreenGivesUpItsPlaceWhenDestroyedSoTheNextSceneLoadBuildsItsOwn) {
    OpenPack(0);
    ASSERT_EQ(Popup_Skin2::Instance(), &Screen());
    // The window is closed through navigation before its object is destroyed, and a frame runs
    // before Instance() is checked.
    navigation->CloseWindow();
    Engine::Destroy(windows->SkinList);
    Frame();
    EXPECT_EQ(Popup_Skin2::Instance(), nullptr);

    // A second build on the same canvas plays the part of the next scene load. It must not be
    // refused because of the destroyed screen, and Instance() must then name the new one.
    Skins::SkinWindows again = Skins::BuildSkinWindows(*canvas);
    EXPECT_NO_THROW(again.PackList.SetActive(true));
    EXPECT_EQ(Popup_Skin2::Instance(), &again.Skins);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
