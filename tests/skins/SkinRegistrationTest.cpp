// Building the skin registry from the pack files: keys, packs, what is owned and worn on a fresh game,
// duplicates, and the packs the game ships with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/res/Sprite.h"
#include "skins/CollectionsFixture.h"
#include "collections/SkinAlreadyRegisterException.h"
#include "skins/SkinContentSamples.h"
#include "support/LogCapture.h"
#include "support/QuietLog.h"

namespace Quorlan::Tapstride::Skins {
namespace {

class SkinRegistrationTest : public Testing::CollectionsFixture {
protected:
    // Asks for the instance on each call and keeps no reference, because the fixture drops the
    // registry between tests and on a relaunch.
    static SkinManagement& Registry() { return SkinManagement::Instance(); }
};

// The digits in the file names set the order of the packs, while the pack's name comes from its
// "shoe_name" field.
TEST_F(SkinRegistrationTest, PacksRegisterInFileOrderWithTheirSkinsUnderPackUnderscoreName) {
    UseContent({{"1_a", Samples::PackA}, {"2_b", Samples::PackB}}, Samples::NoAccessories);
    // Nothing else here fills the registry: the controller registers the packs when its object
    // becomes active.
    MakeController();
    SkinManagement& registry = Registry();

    ASSERT_TRUE(registry.GetIsInitialized());
    std::vector<SkinPack*> packs = registry.GetSkinPacks();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->Name(), "A");
    EXPECT_EQ(packs[0]->Cost(), 3);
    EXPECT_EQ(packs[1]->Name(), "B");
    ASSERT_EQ(packs[0]->Skins().size(), 4u);
    // Compares pointers: the pack and the registry must hand out the same Skin, or buying through
    // one would not show in the other.
    EXPECT_EQ(packs[0]->Skins()[1], registry.GetSkin("A_x"));
    EXPECT_EQ(&registry.GetSkin("B_y")->GetSkinPack(), packs[1]);
    EXPECT_EQ(registry.GetSkin("A_default")->GetSkinName(), "default");
    EXPECT_EQ(registry.GetSkin("A_default")->GetPackName(), "A");
    // An unknown key gives null, not an exception. Skin y exists only in pack B, and a bare skin
    // name without its pack is no key either.
    EXPECT_EQ(registry.GetSkin("A_y"), nullptr);
    EXPECT_EQ(registry.GetSkin("x"), nullptr);
    EXPECT_TRUE(registry.GetSkin("A_rare")->IsLimited());
    EXPECT_TRUE(registry.GetSkin("A_rare")->IsDroppable());
    EXPECT_FALSE(registry.GetSkin("A_x")->IsLimited());
    EXPECT_EQ(SkinManagement::CreateSkinName("street", "default"), "street_default");
}

TEST_F(SkinRegistrationTest, AFreshGameOwnsTheSkinsFreeOfGoldAndWearsTheLastPacksDefault) {
    UseContent({{"1_a", Samples::PackA}, {"2_b", Samples::PackB}}, Samples::NoAccessories);
    MakeController();

    // The box price plays no part in ownership at the start.
    EXPECT_TRUE(Registry().GetSkin("A_boxed")->IsOwned());
    EXPECT_TRUE(Registry().GetSkin("A_default")->IsOwned());
    EXPECT_FALSE(Registry().GetSkin("A_x")->IsOwned());
    // Owning two of its skins, default and boxed, does not make the pack owned.
    EXPECT_FALSE(Registry().GetSkinPacks()[0]->Owned());

    // Both defaults are free and owned, but the pack registered last decides what is worn, here B
    // from "2_b".
    Skin* shown = Registry().GetSkin("B_default");
    EXPECT_EQ(controller->GetSelectedSkin(), shown);
    EXPECT_EQ(shoe->sprite(), shown->GetSprite());
    EXPECT_TRUE(shown->IsSelected());
    // Selection is exclusive: wearing B's default leaves A's unselected.
    EXPECT_FALSE(Registry().GetSkin("A_default")->IsSelected());
}

TEST_F(SkinRegistrationTest, RegisteringAgainRebuildsTheRegistryWithoutDuplicates) {
    UseContent({{"1_a", Samples::PackA}, {"2_b", Samples::PackB}}, Samples::NoAccessories);
    MakeController();
    // Changes the skin in memory without saving, so the rebuild below has no record of the
    // purchase to restore.
    Registry().GetSkin("A_x")->BuySkin();

    // The rebuild replaces the Skin objects, so the checks look them up again by key and hold no
    // pointer from before.
    Registry().RegisterSkins();

    EXPECT_EQ(Registry().GetSkinPacks().size(), 2u);
    // Four skins from pack A and two from pack B; a rebuild that added to the old content would
    // give 12.
    EXPECT_EQ(Registry().GetSkins().size(), 6u);
    EXPECT_EQ(Registry().GetSkinPacks()[0]->Skins().size(), 4u);
    // Nothing was saved, so the purchase is gone with the old registry and the display is the new default.
    EXPECT_FALSE(Registry().GetSkin("A_x")->IsOwned());
    EXPECT_EQ(controller->GetSelectedSkin(), Registry().GetSkin("B_default"));
}

TEST_F(SkinRegistrationTest, AKeyTakenAlreadyRaisesAndRegistersNothing) {
    UseContent({{"1_a", Samples::PackA}}, Samples::NoAccessories);
    MakeController();
    SkinPack& pack = *Registry().GetSkinPacks()[0];

    // The key is built from the pack and skin names, A and x, and collides whatever the prices. An
    // explicit catch is used because the text is checked as well as the type.
    try {
        (void)Registry().RegisterSkin(nullptr, "x", "A", 9, 9, pack, false, false);
        FAIL() << "no exception";
    } catch (const SkinAlreadyRegisterException& error) {
        EXPECT_STREQ(error.what(), "Skin A_x already register!");
    }
    EXPECT_EQ(Registry().GetSkins().size(), 4u);
    EXPECT_EQ(Registry().GetSkin("A_x")->GetGoldCost(), 1);
}

// The collision is found while registering, not while parsing, yet the message still has to lead
// back to the file. Entry 2 is the third skin, as entries count from 0.
TEST_F(SkinRegistrationTest, ASkinTwiceInOnePackFailsRegistrationNamingTheEntry) {
    const std::string twice = R"({"shoe_name": "A", "boxes_count": 0, "skins": [
        {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
        {"name": "x", "sprite": "sprites/thumb.svg", "cost": 1, "boxes": 0},
        {"name": "x", "sprite": "sprites/thumb.svg", "cost": 2, "boxes": 0}
    ]})";
    UseContent({{"a", twice}}, Samples::NoAccessories);
    Testing::LogCapture log;

    MakeController(); // Awake's error goes to the log, as for any component

    // A failed registration must not look finished, since other code can ask this flag before
    // using the skins.
    EXPECT_FALSE(Registry().GetIsInitialized());
    EXPECT_TRUE(log.Contains("Skins/a.json: field 'skins': entry 2 (x): Skin A_x already register!"));
    // Called directly, the same failure reaches the caller with its own exception type, where the
    // controller's wake-up had it caught and logged.
    EXPECT_THROW(Registry().RegisterSkins(), SkinAlreadyRegisterException);
}

TEST_F(SkinRegistrationTest, SkinNamesRepeatAcrossPacksButKeysDoNot) {
    // "A_b" + "c" and "A" + "b_c" would both be A_b_c: the second is refused like any duplicate.
    const std::string ab = R"({"shoe_name": "A_b", "boxes_count": 0, "skins": [
        {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
        {"name": "c", "sprite": "sprites/thumb.svg", "cost": 1, "boxes": 0}]})";
    const std::string a = R"({"shoe_name": "A", "boxes_count": 0, "skins": [
        {"name": "default", "sprite": "sprites/thumb.svg", "cost": 0, "boxes": 0},
        {"name": "b_c", "sprite": "sprites/thumb.svg", "cost": 1, "boxes": 0}]})";
    // File "1" registers pack A_b first, so its skin c takes the key A_b_c and b_c of pack A is
    // the one refused. The two defaults, A_b_default and A_default, do not collide.
    UseContent({{"1", ab}, {"2", a}}, Samples::NoAccessories);
    Testing::QuietLog theRefusalsAreLogged;
    MakeController();

    EXPECT_FALSE(Registry().GetIsInitialized());
    EXPECT_THROW(Registry().RegisterSkins(), SkinAlreadyRegisterException);
    // The skins registered before the refusal keep a live pack.
    EXPECT_EQ(Registry().GetSkin("A_b_c")->GetSkinPack().Name(), "A_b");
}

// Without UseContent the registry is built from the packs of the game itself.
TEST_F(SkinRegistrationTest, TheShippedPacksEachHaveAFreeDefaultAndAMixOfPrices) {
    MakeController();
    ASSERT_TRUE(Registry().GetIsInitialized());

    std::vector<SkinPack*> packs = Registry().GetSkinPacks();
    ASSERT_GE(packs.size(), 3u);
    // Collected over all packs together: the range as a whole needs each kind of price and a
    // limited skin, but no single pack has to offer them all.
    bool goldOnly = false, both = false, limited = false;
    for (SkinPack* pack : packs) {
        EXPECT_GE(pack->Skins().size(), 4u) << pack->Name();
        Skin* fallback = Registry().GetSkin(SkinManagement::CreateSkinName(pack->Name(), "default"));
        // Fatal, because the ownership check below reads through this pointer.
        ASSERT_NE(fallback, nullptr) << pack->Name();
        EXPECT_EQ(pack->Skins().front(), fallback) << "the pack's thumbnail is its default";
        EXPECT_TRUE(fallback->IsOwned());
        for (Skin* skin : pack->Skins()) {
            EXPECT_FALSE(skin->GetSprite()->missing) << skin->GetSprite()->path;
            // A box price of 0 means the skin is sold for gold alone; the next flag looks for
            // skins priced in both.
            goldOnly = goldOnly || (skin->GetGoldCost() > 0 && skin->GetBoxesCost() == 0);
            both = both || (skin->GetGoldCost() > 0 && skin->GetBoxesCost() > 0);
            limited = limited || skin->IsLimited();
        }
    }
    EXPECT_TRUE(goldOnly);
    EXPECT_TRUE(both);
    EXPECT_TRUE(limited);
    // A fresh game wears the default of the last pack, which the loop has just shown to be that
    // pack's first skin.
    EXPECT_EQ(controller->GetSelectedSkin(), packs.back()->Skins().front());
}

TEST_F(SkinRegistrationTest, TheControllerIsTheInstanceWhileItLives) {
    UseContent({{"a", Samples::PackA}}, Samples::NoAccessories);
    Player::PlayerController& live = MakeController();
    EXPECT_EQ(Player::PlayerController::Instance(), &live);
    // The same controller also registers the accessories, so no separate call is needed.
    EXPECT_TRUE(Accessories::AccessoriesManagement::Instance().GetIsInitialized());

    Engine::Destroy(live.gameObject());
    // The frame lets the destruction take effect. Neither live nor the fixture's controller
    // pointer may be used afterwards.
    Frame();

    EXPECT_EQ(Player::PlayerController::Instance(), nullptr);
    // The registry outlives the controller, and its skin must no longer count as worn once nothing
    // displays it.
    EXPECT_FALSE(Registry().GetSkin("A_default")->IsSelected());
}

} // namespace
} // namespace Quorlan::Tapstride::Skins
