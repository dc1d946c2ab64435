#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConVarBool.h"
#include "config/Settings.h"
#include "config/TextMechanic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreensFixture.h"
#include "shop/UpgradeManagement.h"
#include "shop/screen/Popup_Shop.h"
#include "shop/screen/ShopWindowBuilder.h"
#include "shop/screen/UpgradeButton.h"
#include "support/LogCapture.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Screens::Testing {
namespace {

using Shop::Popup_Shop;
using Shop::UpgradeManagement;

constexpr float FirstCost = 15;

/// What the game asks for unit n + 1 of the first upgrade with n owned, for n < count, read from the manager
/// (whose own tests hold it to the price rule); the manager is then built afresh with nothing owned.
std::vector<float> PricesOfTheFirst(int count) {
    UpgradeManagement& upgrades = UpgradeManagement::Instance();
    std::vector<float> prices;
    for (int owned = 0; owned < count; ++owned) {
        prices.push_back(upgrades.GetCostForUpgrade(First));
        upgrades.IncreamentUpgrade(First);
    }
    Tokens::TokensManagement::ResetInstance();
    UpgradeManagement::ResetInstance();
    UpgradeManagement::Instance().RecalculateProfits();
    return prices;
}

class ShopScreenTest : public ScreensFixture {
protected:
    ShopScreenTest() : shop(Shop::BuildShopWindow(*canvas)) {}

    /// The price of unit n + 1 of the first upgrade with n owned, and of `count` units from `from` owned on.
    [[nodiscard]] float PriceAt(int owned) const { return prices.at(static_cast<std::size_t>(owned)); }
    [[nodiscard]] float PriceOfUnits(int from, int count) const {
        float sum = 0;
        for (int owned = from; owned < from + count; ++owned)
            sum += PriceAt(owned);
        return sum;
    }

    const Shop::ShopElement& Row(const std::string& codeName) { return shop.Screen.Elements().at(codeName); }
    void Buy(const std::string& codeName) { TapOn(Row(codeName).BuyButton->gameObject()); }
    void ChooseBatch(int taps) {
        for (int i = 0; i < taps; ++i)
            TapOn(shop.Screen.Multiplier->gameObject());
    }
    [[nodiscard]] int Owned(const std::string& codeName) const {
        return UpgradeManagement::Instance().GetUpgradesCount(codeName);
    }
    void OwnAlready(const std::string& codeName, int count) {
        for (int i = 0; i < count; ++i)
            UpgradeManagement::Instance().IncreamentUpgrade(codeName);
    }

    const std::vector<float> prices = PricesOfTheFirst(71);
    Shop::ShopWindow shop;
    const float boxesBefore = account->Boxes();
};

struct BatchCase {
    const char* name;
    int selectorTaps; // 0: 1x, 1: 10x, 2: 50x, 3: MAX
    const char* label;
    int affordable; // units the cash covers exactly
    int expectedBought;
};

class ShopBatchTest : public ShopScreenTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(ShopBatchTest, BuysAsManyUnitsAsTheCashCoversUpToTheBatch) {
    const BatchCase& batch = GetParam();
    Show(shop.Window);
    ChooseBatch(batch.selectorTaps);
    EXPECT_EQ(shop.Screen.MultiplierText->text(), batch.label);

    const float cash = PriceOfUnits(0, batch.affordable) + 0.001f;
    GiveCash(cash);
    Frame();
    Buy(First);

    EXPECT_EQ(Owned(First), batch.expectedBought);
    // Paid unit by unit in single precision: the sum drifts by a few ulps of the balance.
    EXPECT_NEAR(account->Cash(), cash - PriceOfUnits(0, batch.expectedBought), cash * 1e-5f);
    EXPECT_GE(account->Cash(), 0);
    if (batch.expectedBought == batch.affordable) {
        EXPECT_LT(account->Cash(), PriceAt(batch.expectedBought));
    }
    EXPECT_EQ(Row(First).Count->text(), std::to_string(batch.expectedBought));
    EXPECT_EQ(Row(First).UpgradePrice->text(),
              "$" + Config::TextMechanic::FormatText(PriceAt(batch.expectedBought), 1));
    // The batch size is kept for the next purchase.
    EXPECT_EQ(shop.Screen.MultiplierText->text(), batch.label);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, ShopBatchTest,
    ::testing::Values(BatchCase{"One", 0, "1x", 3, 1}, BatchCase{"TenWithCashForFour", 1, "10x", 4, 4},
                      BatchCase{"TenOfPlenty", 1, "10x", 12, 10}, BatchCase{"FiftyOfPlenty", 2, "50x", 60, 50},
                      BatchCase{"MaxWithCashForThree", 3, "MAX", 3, 3}, BatchCase{"MaxOfMany", 3, "MAX", 70, 70}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ShopScreenTest, APricePastTheFloatRangeShowsACappedTextAndNeverSells) {
    OwnAlready(First, 1200);
    Show(shop.Window);
    ASSERT_TRUE(std::isinf(UpgradeManagement::Instance().GetCostForUpgrade(First)));
    GiveCash(1e300);
    Frame();
    ChooseBatch(3); // MAX, which would otherwise never stop
    Buy(First);
    EXPECT_EQ(Owned(First), 1200);
    EXPECT_EQ(account->Cash(), 1e300);
    EXPECT_FALSE(Row(First).BuyButton->interactable());
    EXPECT_EQ(Row(First).UpgradePrice->text(), "$>340.3u");
}

TEST_F(ShopScreenTest, SelectorCyclesBackToOne) {
    Show(shop.Window);
    const char* labels[] = {"10x", "50x", "MAX", "1x"};
    for (const char* label : labels) {
        ChooseBatch(1);
        EXPECT_EQ(shop.Screen.MultiplierText->text(), label);
    }
    EXPECT_EQ(shop.Screen.ActualMultiplier(), 1);
}

TEST_F(ShopScreenTest, RowsShowTheCatalogue) {
    Show(shop.Window);
    const auto upgrades = UpgradeManagement::Instance().GetElements();
    ASSERT_EQ(shop.Screen.Elements().size(), upgrades.size());
    const Shop::ShopElement& row = Row(First);
    EXPECT_EQ(row.Name_Text->text(), "Lace Stand");
    EXPECT_EQ(row.Count->text(), ""); // nothing owned shows no count, not "0"
    EXPECT_EQ(row.UpgradePrice->text(), "$" + Config::TextMechanic::FormatText(FirstCost, 1));
    EXPECT_EQ(row.Description->text(), "$0/sec");
    EXPECT_EQ(row.Thumbnail->sprite(), upgrades.front().Sprite);
    for (auto* pip : row.Tokens)
        EXPECT_FALSE(pip->activeSelf());
    // Rows stack downwards in catalogue order.
    EXPECT_GT(Row(First).Parent->rectTransform().worldRect().y,
              Row(upgrades[1].CodeName).Parent->rectTransform().worldRect().y);
}

TEST_F(ShopScreenTest, ARowWithoutAThumbnailIsStillBuilt) {
    UseCatalogue(R"({"objects": [
        {"code_name": "a", "name": "A", "sprite": "sprites/thumb.svg", "cost": 10, "income": 1},
        {"code_name": "b", "name": "B", "sprite": "sprites/none.svg", "cost": 20, "income": 2}]})");
    // The new folder holds none of the window's own pictures, which is reported too.
    Tapstride::Testing::LogCapture log;
    // Sprites of the old assets folder are gone: a window of the new one, as a scene load would build it.
    Shop::ShopWindow fresh = Shop::BuildShopWindow(*canvas);
    Show(fresh.Window);
    EXPECT_EQ(fresh.Screen.Elements().size(), 2u);
    EXPECT_TRUE(log.Contains("null sprite"));
    EXPECT_EQ(fresh.Screen.Elements().at("b").Name_Text->text(), "B");
}

TEST_F(ShopScreenTest, ButtonsFollowTheCashAndDisabledOnesDoNothing) {
    Show(shop.Window);
    EXPECT_FALSE(Row(First).BuyButton->interactable());
    Buy(First);
    EXPECT_EQ(Owned(First), 0);
    EXPECT_EQ(account->Cash(), 0);

    GiveCash(FirstCost);
    EXPECT_TRUE(Row(First).BuyButton->interactable());
    EXPECT_FALSE(Row("shoe_shine").BuyButton->interactable());
    Buy(First);
    EXPECT_EQ(Owned(First), 1);
    // After the purchase the next, dearer unit decides.
    EXPECT_FALSE(Row(First).BuyButton->interactable());
    EXPECT_EQ(Row(First).Description->text(), "$0.500/sec");
}

TEST_F(ShopScreenTest, ExperienceForTheFirstUnitAndAThreshold) {
    Show(shop.Window);
    const float exp = account->GetExperience() + account->GetBonusExperience();
    GiveCash(FirstCost);
    Buy(First);
    EXPECT_FLOAT_EQ(account->GetExperience() + account->GetBonusExperience() - exp, 5);

    OwnAlready(First, 23);
    GiveCash(PriceAt(24));
    Buy(First);
    EXPECT_EQ(Owned(First), 25);
    EXPECT_FLOAT_EQ(account->GetExperience() + account->GetBonusExperience() - exp, 7);
    EXPECT_NE(shop.Screen.Box(), nullptr);
}

TEST_F(ShopScreenTest, TheBoxIsCreditedAsItSetsOffAndThenFliesToTheCounter) {
    Show(shop.Window);
    OwnAlready(First, 24);
    GiveCash(PriceAt(24));
    Buy(First);
    Engine::GameObject* box = shop.Screen.Box();
    ASSERT_NE(box, nullptr);
    // Already in the account and in what a save writes, so no save during the flight can miss it.
    EXPECT_EQ(account->Boxes(), boxesBefore + 1);
    EXPECT_EQ(Config::Settings::Instance().getFloat("player_boxes"), boxesBefore + 1);

    const Engine::Vector2 start = box->rectTransform().anchoredPosition();
    Frames(5);
    const Engine::Vector2 later = box->rectTransform().anchoredPosition();
    const Engine::Vector2 target{466, 897};
    EXPECT_LT(Engine::Vector2::Distance(later, target), Engine::Vector2::Distance(start, target));

    Frames(120); // 800 units a second covers the screen in well under two seconds
    EXPECT_EQ(shop.Screen.Box(), nullptr);
    EXPECT_EQ(account->Boxes(), boxesBefore + 1);
}

TEST_F(ShopScreenTest, HidingTheShopTakesTheBoxInFlightAwayAndCreditsNothingTwice) {
    Show(shop.Window);
    OwnAlready(First, 24);
    GiveCash(PriceAt(24));
    Buy(First);
    ASSERT_NE(shop.Screen.Box(), nullptr);

    shop.Window.SetActive(false);
    EXPECT_EQ(account->Boxes(), boxesBefore + 1);
    EXPECT_EQ(shop.Screen.Box(), nullptr);
    Frames(120);
    EXPECT_EQ(account->Boxes(), boxesBefore + 1); // credited once, never again by the stopped flight

    Show(shop.Window);
    EXPECT_EQ(shop.Screen.Box(), nullptr);
}

TEST_F(ShopScreenTest, ASecondThresholdDuringAFlightIsCreditedToo) {
    Show(shop.Window);
    ChooseBatch(2); // 50
    GiveCash(PriceOfUnits(0, 50) + 1);
    Buy(First);
    ASSERT_EQ(Owned(First), 50);
    EXPECT_EQ(account->Boxes(), boxesBefore + 2); // the 25th flies, the 50th has no flight of its own
    EXPECT_NE(shop.Screen.Box(), nullptr);
    Frames(120);
    EXPECT_EQ(account->Boxes(), boxesBefore + 2);
}

TEST_F(ShopScreenTest, CompletedResearchRefreshesPipsAndIncome) {
    Show(shop.Window);
    OwnAlready(First, 2);
    auto& research = Tokens::TokensManagement::Instance();
    GiveCash(research.GetCostForToken(First));
    research.StartUpgrade(First);
    research.CheckUpgrades();
    research.SkipToken();

    const Shop::ShopElement& row = Row(First);
    EXPECT_TRUE(row.Tokens[0]->activeSelf());
    EXPECT_FALSE(row.Tokens[1]->activeSelf());
    EXPECT_EQ(row.Description->text(), "$2/sec");
}

TEST_F(ShopScreenTest, ShowingRefreshesRowsChangedWhileHidden) {
    Show(shop.Window);
    shop.Window.SetActive(false);
    OwnAlready(First, 3);
    Show(shop.Window);
    EXPECT_EQ(Row(First).Count->text(), "3");
}

} // namespace
} // namespace Quorlan::Tapstride::Screens::Testing
