/*
 * Runs promo redemption through the game's own hooks over fake platform services, so that a
 * scripted HTTP answer ends as a changed balance on a player account. A test scripts the answer
 * for the redeem address, calls UseCode to send the code and Poll to take the answer in, then
 * reads the account and what the hooks wrote down. The second fixture adds the save guard and
 * reads the database file through its own connection, which separates what is on disk from what is
 * only in memory. Server address, time boost and kept reward all reach the tested code through the
 * one Settings instance.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/Settings.h"
#include "platform/FakeServices.h"
#include "platform/device/FakeDevice.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/network/FakeReachability.h"
#include "platform/remote/FakeRemoteSettings.h"
#include "player/PlayerAccount.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/sqlite/Database.h"
#include "promo/GamePromo.h"
#include "promo/PromoCodes.h"
#include "rewards/Popup_Reward.h"
#include "save/LoadGate.h"
#include "save/SaveGuard.h"
#include "ScriptedAds.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace Quorlan::Tapstride::Promo {
namespace {

/// The game's hooks in a running game, with messages and announcements written down instead of shown.
class GamePromoTest : public Testing::GameFixture {
protected:
    // The account is not handed to the hooks; they have to find this component in the scene
    // themselves.
    GamePromoTest() {
        account = &Create("Account").AddComponent<Player::PlayerAccount>();
        Fakes().Device->UniqueIdentifier("keyed-hash-of-this-device");
    }

    // The server goes in as a function, so that the redeemer can ask for the address again for a
    // later code. Passing the result of PromoServerFromSettings() instead would fix the address at
    // construction. The hooks write into the fixture through `this`, so the fixture has to outlive
    // the redeemer.
    std::unique_ptr<PromoRedeemer> Redeemer() {
        PromoHooks hooks = GamePromoHooks([this] { ++closed; });
        hooks.showMessage = [this](std::string_view m) { messages.emplace_back(m); };
        hooks.announce = [this](const PromoPayment& p) { announced.push_back(AnnouncementFor(p)); };
        return std::make_unique<PromoRedeemer>(*Fakes().HttpClient, std::function<PromoServer()>(PromoServerFromSettings),
                                               std::move(hooks));
    }

    Player::PlayerAccount* account = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> announced;
    int closed = 0;
};

TEST_F(GamePromoTest, RedeemsAtTheRemotelySetServerWithTheDeviceIdAndPaysTheAccount) {
    EXPECT_EQ(PromoServerFromSettings().address, "https://127.0.0.1:8443") << "the local reference server";
    EXPECT_EQ(PromoServerFromSettings().caFile, "") << "the system's authorities";
    // Moved after the redeemer was made: the next code goes to the new server.
    auto redeemer = Redeemer();
    Fakes().RemoteSettings->SetString("promo_server_url", "https://codes.tapstride.test");
    Fakes().RemoteSettings->SetString("promo_ca_file", "/etc/tapstride/ca.pem");
    Fakes().RemoteSettings->RaiseUpdated();
    EXPECT_THROW(Config::Settings::Instance().setValue("promo_ca_file", std::string()), std::invalid_argument)
        << "nothing in the game overrides whom it trusts";
    const std::string endpoint = "https://codes.tapstride.test/games/tapstride/redeemcode.php";

    // Balances are noted first and compared as differences, so the checks do not depend on what a
    // new account starts with.
    const float gold = account->Gold();
    const float boxes = account->Boxes();
    const double cash = account->Cash();
    // An answer is a type and an amount: 3 pays gold, 4 boxes and 0 cash, so "3:50" has to raise
    // the gold by 50. The type digit also keeps the codes apart, as CODE3, CODE4 and CODE0.
    // UseCode only sends; the payment happens in the Poll after it, which has to come before the
    // next code.
    for (const char* body : {"3:50", "4:2", "0:1.5"}) {
        Fakes().HttpClient->AnswerWith(endpoint, body);
        redeemer->UseCode("CODE" + std::string(1, body[0]), false);
        redeemer->Poll();
    }
    // This has to be an ASSERT: the next line indexes the first request, and going on with an
    // empty list would read outside it.
    ASSERT_EQ(Fakes().HttpClient->Sent().size(), 3u);
    const auto& sent = Fakes().HttpClient->Sent()[0];
    EXPECT_EQ(sent.Fields, (Platform::FormFields{{"code", "CODE3"}, {"device_id", "keyed-hash-of-this-device"}}));
    EXPECT_EQ(sent.Options.CaFile, "/etc/tapstride/ca.pem");
    EXPECT_FLOAT_EQ(account->Gold(), gold + 50);
    EXPECT_FLOAT_EQ(account->Boxes(), boxes + 2);
    EXPECT_DOUBLE_EQ(account->Cash(), cash + 1.5);
    EXPECT_EQ(announced, (std::vector<std::string>{"+50 gold bars", "+2 boxes", "+1.500 cash"}));
    EXPECT_EQ(closed, 3);
}

TEST_F(GamePromoTest, CashPaidDuringATimeBoostIsAnnouncedAsTheBalanceTookItIn) {
    // The boost runs until 600 past the fixture's current time, so it is still active when the
    // answer is paid. It doubles cash: the server's 1500 enters the balance as 3000, and the
    // announcement has to be made from that result ("+3K"), not from the server's figure.
    Config::Settings::Instance().setValue("gold_multiplier_time", Now() + 600);
    auto redeemer = Redeemer();
    const double cash = account->Cash();
    Fakes().HttpClient->AnswerWith("https://127.0.0.1:8443/games/tapstride/redeemcode.php", "0:1500");
    redeemer->UseCode("CASH1500", false);
    redeemer->Poll();
    EXPECT_DOUBLE_EQ(account->Cash(), cash + 3000);
    EXPECT_EQ(announced, std::vector<std::string>{"+3K cash"});
}

TEST_F(GamePromoTest, WithoutANetworkNothingIsSent) {
    Fakes().Reachability->Current(Platform::NetworkReachability::NotReachable);
    // No Poll follows, because the refusal and its message come from within UseCode itself.
    Redeemer()->UseCode("GOLD50", false);
    EXPECT_TRUE(Fakes().HttpClient->Sent().empty());
    EXPECT_EQ(messages, std::vector<std::string>{"You need internet connection"});
}

TEST_F(GamePromoTest, APaymentIsAnnouncedOnTheSharedRewardDisplayWithItsPicture) {
    Engine::GameObject& popup = UIElement("RewardPopup", {0, 0, 100, 100});
    Engine::Text& count = UIElement("Count", {0, 0, 100, 20}, &popup).AddComponent<Engine::Text>();
    Engine::Image& picture = UIElement("Picture", {0, 0, 20, 20}, &popup).AddComponent<Engine::Image>();
    Engine::GameObject& holder = Create("Rewards");
    // The holder is inactive while the display gets its popup, count and picture, and is switched
    // on only afterwards, so the display never becomes active with one of them still null.
    holder.SetActive(false);
    auto& display = holder.AddComponent<Popups::Popup_Reward>();
    display.RewardPopup = &popup;
    display.RewardCount = &count;
    display.RewardSprite = &picture;
    holder.SetActive(true);

    // Unlike in Redeemer(), the announce hook stays the one GamePromoHooks made, so the payment
    // travels on to the reward display in the scene. Only messages are captured, to show that none
    // appears beside it.
    PromoHooks hooks = GamePromoHooks([this] { ++closed; });
    hooks.showMessage = [this](std::string_view m) { messages.emplace_back(m); };
    PromoRedeemer redeemer(*Fakes().HttpClient, PromoServerFromSettings(), std::move(hooks));
    Fakes().HttpClient->AnswerWith("https://127.0.0.1:8443/games/tapstride/redeemcode.php", "3:50");
    redeemer.UseCode("GOLD50", false);
    redeemer.Poll();
    Frame();
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_EQ(count.text(), "50");
    // Without this check a picture that was never set and a sprite that failed to load would both
    // be null, and the comparison below would pass.
    ASSERT_NE(picture.sprite(), nullptr);
    EXPECT_EQ(picture.sprite(), Engine::Resources::LoadSprite("sprites/icons/gold_bar_128").get());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(closed, 1);
}

/// With the scene's save guard: what reaches "data.sqlite", read from outside the game.
class GamePromoSaveTest : public GamePromoTest {
protected:
    GamePromoSaveTest() { Create("SaveGuard").AddComponent<Save::SaveGuard>(); }

    // Opens a new read-only connection for each call and so sees only what the game has committed.
    // The two kinds of nothing differ: nullopt means the property has no row, while an empty
    // string means a row whose value was cleared. The tests below depend on this difference.
    [[nodiscard]] std::optional<std::string> Stored(const std::string& key) const {
        SQL::Database database(DataDirectory() / "data.sqlite", SQL::Database::OpenMode::ReadOnly);
        SQL::Statement select = database.Prepare("SELECT `value` FROM `settings` WHERE `property` = @key");
        select.BindText("@key", key);
        if (!select.Step()) return std::nullopt;
        return select.ColumnText(0);
    }

    Testing::ScriptedAds ads;
};

TEST_F(GamePromoSaveTest, ADoubledRewardIsOnDiskWhileItsAdvertPlaysAndLeavesWithThePayment) {
    PromoHooks hooks = GamePromoHooks([this] { ++closed; });
    // The scripted advert stays open until the test ends it, which leaves time to look at the file
    // between the server's answer and the payment.
    hooks.ads = [this]() -> Ads::IAdsManagement& { return ads; };
    hooks.announce = [](const PromoPayment&) {};
    PromoRedeemer redeemer(*Fakes().HttpClient, PromoServerFromSettings(), std::move(hooks));
    Fakes().HttpClient->AnswerWith("https://127.0.0.1:8443/games/tapstride/redeemcode.php", "3:50");
    redeemer.UseCode("GOLD50", true);
    redeemer.Poll();
    ASSERT_EQ(ads.showing, &redeemer);
    EXPECT_EQ(Stored("promo_unpaid_reward"), "3:50");
    // The account's 50 gold is on disk unchanged beside the kept "3:50", so nothing has been paid
    // yet. Watching the advert doubles the reward: 50 + 2 * 50 = 150, and the record is empty in
    // the same file.
    EXPECT_EQ(Stored("player_gold"), "50");

    redeemer.OnAdWatched();
    EXPECT_EQ(Stored("promo_unpaid_reward"), "");
    EXPECT_EQ(Stored("player_gold"), "150");
}

TEST_F(GamePromoSaveTest, AKeptRewardIsPaidOnceTheSceneRunsButNotInARunWhoseLoadFailed) {
    Testing::LogCapture log;
    // Puts the record where an earlier run would have left it. This changes the setting in memory
    // only, which is why Stored still finds no row after the failed load.
    Config::Settings::Instance().setValue("promo_unpaid_reward", std::string("3:50"));
    bool shown = false;
    // The component asks this function whether the scene is in view, so changing `shown` later is
    // enough to let it go on. Payment needs both this and a load that succeeded, and the test
    // opens the two conditions one after the other.
    Create("PromoCodes").AddComponent<PromoCodes>().shownToThePlayer = [&shown] { return shown; };
    Frames(2);
    EXPECT_FLOAT_EQ(account->Gold(), 50) << "not behind the loading screen";
    shown = true;
    Save::LoadGate::Failed("the settings table is damaged");
    Frames(2);
    EXPECT_FLOAT_EQ(account->Gold(), 50) << "balances that did not load are not paid into";
    EXPECT_EQ(Stored("promo_unpaid_reward"), std::nullopt) << "and nothing is saved over the failed load";

    // A later run that loads.
    Save::LoadGate::Loaded();
    // Now both conditions hold and the kept 50 is paid plainly, 50 + 50 = 100, with the record
    // cleared on disk. The two further frames below find an empty record and have to leave the
    // balance alone.
    Frames(2);
    EXPECT_FLOAT_EQ(account->Gold(), 100);
    EXPECT_EQ(Stored("promo_unpaid_reward"), "");
    EXPECT_EQ(Stored("player_gold"), "100");
    Frames(2);
    EXPECT_FLOAT_EQ(account->Gold(), 100) << "once";
}

} // namespace
} // namespace Quorlan::Tapstride::Promo
