/*
 * Plays the skin, avatar and achievement screens through tap scripts and checks each outcome in
 * two places: on the screen, by expect lines inside the script, and in the settings store, read
 * from C++ once the script has run. Each test builds a GameSession before it touches the account,
 * settings or accessories singletons. State carries over from step to step: a purse set from C++
 * is what the next tap spends, and an item bought or worn earlier decides what a later screen
 * offers, so the statements of a test cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "accessories/AccessoriesManagement.h"
#include "accessories/Accessory.h"
#include "config/Settings.h"
#include "player/PlayerAccount.h"
#include "support/TemporaryFolder.h"
#include "support/app/ImageComparison.h"

namespace Quorlan::Tapstride::Testing {
namespace {

// The prefixes end in a slash because the tests append the child's name directly, as in Skins +
// "classic_mint/Button".
constexpr const char* Skins = "CanvasMain/Popup_Skin2/Panel/List/Content/Grid/";
constexpr const char* Avatar = "CanvasMain/Popup_Avatar/Panel/";
constexpr const char* Choices = "CanvasMain/Popup_Avatar2/Panel/List/Content/Grid/";

// Dereferences the instance without a check, so call it only while a session is running.
Player::PlayerAccount& Account() {
    return *Player::PlayerAccount::Instance();
}

// Sets both balances outright instead of adding to them, so the expected remainders follow from
// the numbers in the test alone.
void Purse(float gold, float boxes) {
    Account().Gold(gold);
    Account().Boxes(boxes);
}

// Reads what the settings hold, not what the account object answers, so a balance check also
// proves that the account passed its change on.
float Setting(const char* key) {
    return Config::Settings::Instance().getFloat(key);
}

// The 20 frames let the screen react before the next command. The closing newline lets pieces be
// joined with +; without it the next command would run into this one's last line.
std::string Tap(const std::string& path) {
    return "tap " + path + "\nframes 20\n";
}

// The value goes into the script as it stands, so a text with spaces must bring its own quotes:
// "\"lvl 3\"" here, but plain 5 or true.
std::string Expect(const std::string& what, const std::string& path, const std::string& value) {
    return "expect " + what + " " + path + " " + value + "\n";
}

/// What a killed process leaves: the data folder's files as they are on disk right now.
void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Takes the top level only, without subfolders. copy_file throws when the target name exists
    // already, so the destination must not hold files of the same names.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), to / entry.path().filename());
}

TEST(CollectionsEndToEnd, SkinsAreBoughtWithBothPricesOnlyWhenThePurseCoversThemAndWornAtOnce) {
    GameSession game;
    // Choosing "classic" on the first screen leads to the second one, which holds its variants;
    // every path built on Skins needs this step first.
    game.Run(std::string(PastTheFirstWindows) + Tap("CanvasMain/Toolbar/Skins/Button") +
             Tap("CanvasMain/Popup_Skin1/Panel/List/Content/Grid/classic/Button"));

    Purse(10, 5);
    game.Run(Tap(std::string(Skins) + "classic_cherry/Button")); // 25 gold: too little gold
    EXPECT_FLOAT_EQ(Setting("player_gold"), 10);
    Purse(50, 1);
    game.Run(Tap(std::string(Skins) + "classic_mint/Button")); // 10 gold and 2 boxes: too few boxes
    // 50 gold covers the price, so only the boxes can refuse. Both balances are checked because a
    // purchase that took the gold before looking at the boxes would leave 40 here.
    EXPECT_FLOAT_EQ(Setting("player_gold"), 50);
    EXPECT_FLOAT_EQ(Setting("player_boxes"), 1);
    game.Run(Expect("active", std::string(Skins) + "classic_mint/Button/Owned", "false"));
    EXPECT_EQ(Config::Settings::Instance().getInt("total_ownedskins"), 0) << "the skins hint's count";

    // Now both prices are covered: 50 - 10 leaves 40 gold and 5 - 2 leaves 3 boxes.
    Purse(50, 5);
    game.Run(Tap(std::string(Skins) + "classic_mint/Button") +
             Expect("active", std::string(Skins) + "classic_mint/Button/Owned", "true") +
             Expect("active", std::string(Skins) + "classic_mint/Button/Selected", "true"));
    EXPECT_EQ(Config::Settings::Instance().getInt("total_ownedskins"), 1) << "counted as bought";
    EXPECT_FLOAT_EQ(Setting("player_gold"), 40);
    EXPECT_FLOAT_EQ(Setting("player_boxes"), 3);
    // The second skin takes 25 of the remaining 40 gold, which leaves 15, and being worn at once
    // it takes the selection away from mint.
    game.Run(Tap(std::string(Skins) + "classic_cherry/Button") +
             Expect("active", std::string(Skins) + "classic_mint/Button/Selected", "false"));
    EXPECT_FLOAT_EQ(Setting("player_gold"), 15);

    // Wearing an owned skin again, then back to the main screen, where the sneaker wears it.
    game.Run(Tap(std::string(Skins) + "classic_mint/Button") + Tap("CanvasMain/Popup_Skin2/Panel/Close") +
             Expect("active", "CanvasMain/Popup_Skin1", "true") + Tap("CanvasMain/Popup_Skin1/Panel/Close") +
             "seconds 2\n");
    const std::filesystem::path shot = game.Screenshot("game_main_mint_skin.png");
    const std::filesystem::path reference =
        std::filesystem::path(TAPSTRIDE_TEST_DATA) / "reference" / "game_main_mint_skin.png";
    // With this variable set the new shot overwrites the reference first, so the comparison below
    // sees two equal files and passes. Set it only to accept an intended change of the picture.
    if (std::getenv("TAPSTRIDE_UPDATE_REFERENCES") != nullptr)
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    const App::Testing::ImageDifference difference = App::Testing::ComparePngFiles(shot, reference, 12);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LE(difference.differingFraction, 0.002) << "the main sneaker should wear the mint skin; see " << shot;
}

TEST(CollectionsEndToEnd, TheAvatarSellsByLevelDressesFourSlotsAndCountsTheMultiplier) {
    GameSession game;
    game.Run(PastTheFirstWindows);
    Purse(200, 20);
    const std::string hoodie = std::string(Avatar) + "List/Content/Clothes/Grid/hoodie/Button";
    // The tap on the locked item must change nothing: the price still reads 5 instead of "Owned",
    // and the 20 boxes stay.
    game.Run(Tap("CanvasMain/Toolbar/Avatar/Button") + Expect("active", hoodie + "/Locked", "true") +
             Expect("text", hoodie + "/LevelGroup/Level", "\"lvl 3\"") + Tap(hoodie) +
             Expect("text", hoodie + "/Price/Count", "5"));
    EXPECT_FLOAT_EQ(Setting("player_boxes"), 20) << "level 1 cannot buy a level-3 item";

    // The level is written straight into the settings while the screen is open, so the screen is
    // closed and opened again before the lock is expected to be gone.
    Config::Settings::Instance().setValue("player_lvl", std::int32_t{3});
    game.Run(Tap(std::string(Avatar) + "Close") + Tap("CanvasMain/Toolbar/Avatar/Button") +
             Expect("active", hoodie + "/Locked", "false") + Tap(hoodie) +
             Expect("text", hoodie + "/Price/Count", "Owned") +
             Tap(std::string(Avatar) + "List/Content/Clothes/Grid/tee/Button"));
    // The hoodie's 5 boxes leave 15 of 20; the gold drops by 10, from 200 to 190.
    EXPECT_FLOAT_EQ(Setting("player_boxes"), 15);
    EXPECT_FLOAT_EQ(Setting("player_gold"), 190);

    // The accessories sit below the fold of the list; owned from a reward, they are worn through the slots.
    for (const char* name : {"wristband", "cap", "beanie", "sunglasses", "watch"})
        Accessories::AccessoriesManagement::Instance().GetAccessory(name)->BuyAccessories();
    std::string wear = Tap(std::string(Avatar) + "Wearing/ClothesButton") + Tap(std::string(Choices) + "tee/Button");
    // Array positions count from 0 and the slot objects from 1, so "wristband" goes to Slot1 and
    // "sunglasses" to Slot4. The watch is owned too but left out, to be swapped in later.
    const char* worn[] = {"wristband", "cap", "beanie", "sunglasses"};
    for (int slot = 0; slot < 4; ++slot)
        wear += Tap(std::string(Avatar) + "Wearing/Slot" + std::to_string(slot + 1)) +
                Tap(std::string(Choices) + worn[slot] + "/Button");
    game.Run(wear + Expect("text", std::string(Avatar) + "BonusValue", "\"Income Multiplier: 25%\""));
    // The setting holds the factor, not the percentage: 25% is stored as 1.25.
    EXPECT_FLOAT_EQ(Setting("accessories_bonus"), 1.25f);

    // The wristband is worn in Slot1, so it is not offered for Slot2. Swapping the cap for the
    // watch keeps the 25%, while emptying Slot4 takes off 5 points.
    game.Run(Tap(std::string(Avatar) + "Wearing/Slot2") +
             Expect("exists", std::string(Choices) + "wristband", "false") +
             Tap(std::string(Choices) + "watch/Button") +
             Expect("text", std::string(Avatar) + "BonusValue", "\"Income Multiplier: 25%\"") +
             Tap(std::string(Avatar) + "Wearing/Slot4") + Tap("CanvasMain/Popup_Avatar2/Panel/TakeOff") +
             Expect("text", std::string(Avatar) + "BonusValue", "\"Income Multiplier: 20%\"") +
             Expect("active", std::string(Avatar) + "Wearing/Slot4/Thumbnail", "false"));
    const auto& slots = Accessories::AccessoriesManagement::Instance().SelectedAccessories();
    EXPECT_EQ(slots[1]->GetSkinName(), "watch");
    // A slot with nothing in it is a null entry; the list does not shrink.
    EXPECT_EQ(slots[3], nullptr);
}

TEST(CollectionsEndToEnd, ATierReachedWhileClosedShowsTheBadgeAndItsClaimSurvivesAKill) {
    TemporaryFolder afterKill("tapstride-e2e-kill");
    float goldAfterClaim = 0;
    {
        GameSession game;
        std::string taps(PastTheFirstWindows);
        // The taps follow one another without frames between them; the 5 frames after the last one
        // give the badge time to appear.
        for (int i = 0; i < 100; ++i)
            taps += "tap CanvasMain/Sneaker\n";
        const std::string row = "CanvasMain/Popup_Achievments/Panel/List/Content/total_click/";
        game.Run(taps + "frames 5\n" + Expect("active", "CanvasMain/Toolbar/Achievements/Badge", "true") +
                 Tap("CanvasMain/Toolbar/Achievements/Button") +
                 Expect("active", "CanvasMain/Toolbar/Achievements/Badge", "false") + Tap(row + "Claim") +
                 Expect("text", row + "Claim/Reward", "10"));
        goldAfterClaim = Setting("player_gold");
        // Copied while the session is still running, so nothing written during its shutdown can
        // reach the copy.
        CopyDataFolder(game.folder(), afterKill.path());
    }
    // The callback fills the new folder before the game starts in it, so the start-up already
    // finds the killed run's files.
    GameSession relaunched(
        App::GameRunOptions::PlatformServices::Fake,
        [&afterKill](const std::filesystem::path& folder) { CopyDataFolder(afterKill.path(), folder); });
    // The settings never reached the disk before the kill: the relaunch is a first start again.
    relaunched.Run(std::string(PastTheFirstWindows) + Tap("CanvasMain/Toolbar/Achievements/Button") +
                   Expect("text", "CanvasMain/Popup_Achievments/Panel/List/Content/total_click/Claim/Reward", "10"));
    // The gold must match the amount read just after the claim, although the other settings were
    // lost.
    EXPECT_FLOAT_EQ(Setting("player_gold"), goldAfterClaim);
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
