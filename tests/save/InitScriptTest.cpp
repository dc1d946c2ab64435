/*
 * Runs the start-up hook against a prepared database and checks what it leaves in the settings,
 * the upgrade and token managers, the pending reminders and the load gate. A test that needs
 * earlier progress puts its rows or table shapes in place with ExecuteSql before calling the hook,
 * since it is the hook that reads them. The device id test at the end works without the hook.
 */
#include <gtest/gtest.h>

#include "config/Settings.h"
#include "engine/core/Log.h"
#include "persistence/DeviceUtils.h"
#include "save/InitScript.h"
#include "save/LoadGate.h"
#include "platform/app/FakeAppInfo.h"
#include "platform/device/FakeDevice.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "save/SaveFixture.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {
namespace {

using Save::InitScript;

class InitScriptTest : public SaveFixture {
protected:
    Config::Settings& settings = Config::Settings::Instance();
};

TEST_F(InitScriptTest, AFirstLaunchCreatesTheDatabaseAndStartsFromTheDefaults) {
    Fakes().AppInfo->Version("2.3.4");
    InitScript::OnBeforeSceneLoadRuntimeMethod();

    EXPECT_TRUE(std::filesystem::exists(MainFile()));
    for (const char* table : {"settings", "achievments", "shop", "skins_packs", "skins", "accessories", "tokens"})
        EXPECT_EQ(RowCount(MainFile(), table), 0) << table; // nothing is written before the first save
    // With no saved row, this launch itself makes the count 1.
    EXPECT_EQ(settings.getInt("open_app_count"), 1);
    EXPECT_FLOAT_EQ(settings.getFloat("dollars_per_second"), 1.0f);
    EXPECT_EQ(settings.getString("last_version"), "2.3.4");
}

TEST_F(InitScriptTest, EveryLaunchIsCountedFromTheSavedCountAndClearsTheReminders) {
    ExecuteSql("INSERT INTO `settings` VALUES ('open_app_count', '7')");
    // A key the game no longer has must not stop the start.
    ExecuteSql("INSERT INTO `settings` VALUES ('a_key_of_an_old_version', '3')");
    // Left pending as by an earlier session, so that the empty list below shows the hook cancelled
    // it.
    Fakes().LocalNotifications->Schedule(std::chrono::hours(8), {});

    InitScript::OnBeforeSceneLoadRuntimeMethod();

    EXPECT_EQ(settings.getInt("open_app_count"), 8);
    EXPECT_TRUE(Fakes().LocalNotifications->Pending().empty());
    EXPECT_EQ(Fakes().LocalNotifications->CancelAllCount(), 1);
}

TEST_F(InitScriptTest, TheLaunchCountStopsAtItsLargestValue) {
    // The largest 32-bit signed value: one more launch would overflow, so the count has to stay
    // where it is.
    ExecuteSql("INSERT INTO `settings` VALUES ('open_app_count', '2147483647')");
    InitScript::OnBeforeSceneLoadRuntimeMethod();
    EXPECT_EQ(settings.getInt("open_app_count"), 2147483647);
}

TEST_F(InitScriptTest, TheIncomeComesFromTheSavedUpgradesAndResearch) {
    // Taken by value, so the entry stays usable whatever the hook does to the manager's list.
    const Shop::ShopObject first = Shop::UpgradeManagement::Instance().GetElements().front();
    ExecuteSql("INSERT INTO `shop` VALUES ('" + first.CodeName + "', '3')");
    ExecuteSql("INSERT INTO `tokens` VALUES ('" + first.CodeName + "', 2, 0)");

    InitScript::OnBeforeSceneLoadRuntimeMethod();

    EXPECT_EQ(Shop::UpgradeManagement::Instance().GetUpgradesCount(first.CodeName), 3);
    EXPECT_EQ(Tokens::TokensManagement::Instance().GetTokenLvl(first.CodeName), 2);
    // Computed after both managers loaded: the base 1 per second and the researched upgrade's income.
    const float upgradeIncome = Shop::UpgradeManagement::Instance().GetAllIncomeFromUpgrade(first.CodeName);
    // Three upgrades at their base income give exactly 3 * Income; only the token level 2 can lift
    // the sum above that.
    EXPECT_GT(upgradeIncome, 3 * first.Income);
    EXPECT_FLOAT_EQ(settings.getFloat("dollars_per_second"), 1.0f + upgradeIncome);
}

TEST_F(InitScriptTest, AFailingStepEndsTheHookThereWithTheStepsBeforeItDone) {
    ExecuteSql("INSERT INTO `settings` VALUES ('open_app_count', '4')");
    // A research table of another shape cannot be read at all.
    ExecuteSql("DROP TABLE `tokens`");
    ExecuteSql("CREATE TABLE `tokens` (`name`)");

    EXPECT_ANY_THROW(InitScript::OnBeforeSceneLoadRuntimeMethod());
    // The saved 4 plus this launch: the settings were loaded and counted before the tokens failed.
    EXPECT_EQ(settings.getInt("open_app_count"), 5);
    EXPECT_EQ(Fakes().LocalNotifications->CancelAllCount(), 1);
    // The gate closes on the failed load, and the reason it keeps names the column the table
    // lacks.
    EXPECT_FALSE(Save::LoadGate::SavesAllowed());
    EXPECT_NE(Save::LoadGate::Failure().find("token_name"), std::string::npos) << Save::LoadGate::Failure();
}

TEST_F(InitScriptTest, TheDeviceIdIsThePlatformsPerDeviceIdentifierReadAtEveryCall) {
    Fakes().Device->UniqueIdentifier("3f9a0c");
    EXPECT_EQ(DeviceUtils::UniqueId(), "3f9a0c");
    Fakes().Device->UniqueIdentifier("77b1d2");
    EXPECT_EQ(DeviceUtils::UniqueId(), "77b1d2");
}

} // namespace
} // namespace Quorlan::Tapstride::Testing
