/*
 * Builds an offer panel whose button sells one upgrade for gold, then checks when the button
 * accepts taps, what a purchase changes and when the panel disappears. The fixture registers the
 * offer's boolean variable and empties the account, so a test sets the gold and, if needed, the
 * variable before calling MakeOffer. A purchase goes from a tap to the account, then to the
 * variable, and ends with the panel gone from the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConVarBool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ScreensFixture.h"
#include "shop/screen/UpgradeButton.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Screens::Testing {
namespace {

constexpr const char* Offer = "upgrade_test_offer";
constexpr std::int32_t Cost = 50;

class UpgradeButtonTest : public ScreensFixture {
protected:
    UpgradeButtonTest() {
        settings.AddNewConVar(std::make_unique<Config::ConVarBool>(Offer, false, false, true));
        // Whatever gold the defaults start with, the test decides.
        account->SubstractGold(account->Gold(), Player::ItemType::Other, "test");
    }

    /// The offer panel with its button, made as a scene builder makes it: fields first, then active.
    UpgradeButton* MakeOffer(const std::string& upgradeName) {
        panel = &UIElement("OfferPanel", {100, 300, 440, 200});
        panel->SetActive(false);
        button = &UIElement("Buy", {120, 80, 200, 80}, panel);
        button->AddComponent<Engine::Image>();
        button->AddComponent<Engine::Button>();
        auto& offer = button->AddComponent<UpgradeButton>();
        offer.UpgradeName = upgradeName;
        offer.Cost = Cost;
        panel->SetActive(true);
        Frame();
        return &offer;
    }
    // Searches by path, because the panel pointer keeps its old value after the offer has been
    // removed and must not be read then.
    [[nodiscard]] bool PanelGone() const {
        return Engine::GameObject::FindInLoadedScenes("Canvas/OfferPanel") == nullptr;
    }

    Engine::GameObject* panel = nullptr;
    Engine::GameObject* button = nullptr;
};

TEST_F(UpgradeButtonTest, FollowsEveryChangeOfTheGold) {
    MakeOffer(Offer);
    Engine::Button& buy = *button->GetComponent<Engine::Button>();
    EXPECT_FALSE(buy.interactable());
    // With 0 gold against a cost of 50, the tap must change neither the variable nor the panel.
    TapOn(*button);
    EXPECT_FALSE(settings.getBool(Offer));
    EXPECT_FALSE(PanelGone());

    // Exactly the cost is enough: 50 gold enables the button and 49 disables it, with no frame run
    // in between.
    account->AddGold(Cost, Player::ItemType::Other, "test");
    EXPECT_TRUE(buy.interactable());
    account->SubstractGold(1, Player::ItemType::Other, "test");
    EXPECT_FALSE(buy.interactable());
}

TEST_F(UpgradeButtonTest, BuyingPaysRecordsAndRemovesTheOffer) {
    account->AddGold(Cost + 5, Player::ItemType::Other, "test");
    MakeOffer(Offer);
    TapOn(*button);
    EXPECT_EQ(account->Gold(), 5);
    EXPECT_TRUE(settings.getBool(Offer));
    EXPECT_TRUE(PanelGone());
}

TEST_F(UpgradeButtonTest, AnOfferAlreadyBoughtNeverShows) {
    // Set before MakeOffer, so the button finds its offer bought when it wakes; the 50 gold stays
    // unspent.
    settings.setValue(Offer, Config::Value{true});
    account->AddGold(Cost, Player::ItemType::Other, "test");
    MakeOffer(Offer);
    EXPECT_TRUE(PanelGone());
    EXPECT_EQ(account->Gold(), Cost);
}

TEST_F(UpgradeButtonTest, AnUnknownVariableFailsAtCreation) {
    Tapstride::Testing::LogCapture log;
    MakeOffer("no_such_offer");
    EXPECT_TRUE(log.Contains("Not found ConVar : no_such_offer"));
}

} // namespace
} // namespace Quorlan::Tapstride::Screens::Testing
