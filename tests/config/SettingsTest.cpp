/*
 * Exercises the settings registry against a real database file, a fake clock and fake remote
 * settings. The registry is a single shared instance, so the fixture gives it a new table and
 * reloads the defaults before each test, then takes the table away again. Many tests act out a
 * relaunch in a fixed order: dump the values to the table, reload the defaults, load the save.
 * What comes back then shows which keys are saved, whether listeners hear of it, and whether
 * numbers survive a change of culture.
 */
#include "config/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "ErrorText.h"
#include "PlatformFakes.h"
#include "config/ConVarBool.h"
#include "config/ConVarDouble.h"
#include "config/ConVarFloat.h"
#include "config/ConVarInteger.h"
#include "config/GameSession.h"
#include "persistence/SQLConnection.h"
#include "persistence/SqlConVarTable.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Config {
namespace {

/// A fresh registry on defaults whose `settings` table is a real database in a temporary folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock has to be set before LoadDefaults, because some defaults are taken from the
        // current time.
        fakes.clock->Set(1609459200000 + 5250); // 2021-01-01 00:00:05.25 UTC
        fakes.clock->LocalUtcOffsetSeconds(3600);
        database = std::make_unique<SQL::SQLConnection>(folder / "data.sqlite");
        settings.Table(std::make_unique<SqlConVarTable>(*database));
        settings.LoadDefaults();
    }
    // The registry outlives the fixture, and its table is built on the connection. The table
    // therefore goes first; otherwise the registry would be left with a table whose database is
    // closed.
    void TearDown() override {
        settings.Table(nullptr);
        database.reset();
    }

    // Reads the table afresh on each call. The marker for a missing key keeps it apart from a row
    // that holds an empty text.
    std::string StoredRow(const std::string& key) {
        for (const auto& [property, value] : database->GetConVars())
            if (property == key) return value;
        return "(no row)";
    }

    // Members are built in the order written, so the fakes must stay above `remote`, which copies
    // a pointer from them. The culture scope makes the tests independent of the machine's locale.
    PlatformFakes fakes;
    Platform::FakeRemoteSettings* remote = fakes.remote;
    Culture::Scope culture{"en-US"};
    GameSession session;
    Settings& settings = Settings::Instance();
    Testing::TemporaryFolder folder{"tapstride-settings"};
    std::unique_ptr<SQL::SQLConnection> database;
};

/// A value of the same kind as `value` and unlike it; texts get quotes, which the table must keep as they are.
struct Unlike {
    // An unset value has no other value of its kind, so it is returned as it is.
    Value operator()(std::monostate) const { return std::monostate{}; }
    Value operator()(bool flag) const { return !flag; }
    Value operator()(std::int32_t number) const { return number + 7; }
    Value operator()(float number) const { return number + 0.5f; }
    Value operator()(double number) const { return number + 0.25; }
    Value operator()(const std::string& text) const { return text + " it's \"changed\""; }
};

TEST_F(SettingsTest, ARelaunchBringsBackEverySavedKeyAndStartsTheOthersOver) {
    std::map<std::string, Value> defaults;
    std::map<std::string, Value> changed;
    for (ConVar* conVar : settings.ConVars()) {
        defaults.emplace(conVar->getName(), conVar->getValue());
        Value other = std::visit(Unlike{}, conVar->getValue());
        try {
            // When this throws, the key never reaches `changed`, and the final loop then expects
            // its default.
            conVar->setValue(other);
        } catch (const std::invalid_argument&) {
            continue; // the remote keys take no local store
        }
        changed.emplace(conVar->getName(), other);
    }
    // emplace ignores a name it already holds, so a duplicate key would leave the map smaller than
    // the registry.
    ASSERT_EQ(defaults.size(), settings.Count()) << "two keys share a name";
    // If every setValue had thrown, the comparison at the end would only be looking at defaults
    // and prove nothing about saving.
    ASSERT_FALSE(changed.empty());

    // The dump must come before the reset, or only defaults would be written. The reset must come
    // before the load, or values still in memory would pass for loaded ones.
    settings.DumpConVars();
    settings.LoadDefaults();
    settings.LoadSave();

    for (const ConVar* conVar : settings.ConVars()) {
        const std::string& key = conVar->getName();
        // A key may accept a change and still not be one that is saved; such a key has to start
        // over from its default.
        const bool saved = conVar->CanBeSaved() && changed.count(key) == 1;
        EXPECT_EQ(conVar->getValue(), saved ? changed.at(key) : defaults.at(key)) << key;
    }
}

TEST_F(SettingsTest, DefaultsTakenNowComeFromTheClockInTheCurrentCulture) {
    // 1609459205250 ms rounds down to whole seconds. This value is UTC, while the texts below
    // carry the local time, one hour ahead.
    EXPECT_EQ(settings.getInt("offline_income"), 1609459205);
    EXPECT_EQ(settings.getString("first_open"), "1/1/2021 1:00:05 AM");
    EXPECT_EQ(settings.getString("dailyreward_lasttaken"), "1/1/2021");
    EXPECT_EQ(settings.getString("rate_app_date"), "1/1/2021");

    Culture::Scope german("de-DE");
    // 01:00:05 local time plus 23 hours is 00:00:05 on 2 January. The new date shows up only after
    // defaults are loaded again, since they keep the moment of loading.
    fakes.clock->Advance(23 * 3600 * 1000);
    settings.LoadDefaults();
    EXPECT_EQ(settings.getString("first_open"), "02.01.2021 00:00:05");
    EXPECT_EQ(settings.getString("dailyreward_lasttaken"), "02.01.2021");
}

TEST_F(SettingsTest, LookupErrorsCarryTheGamesTexts) {
    struct Case {
        std::function<void()> action;
        const char* message;
    };
    // Keys are case-sensitive, so "Player_Cash" is unknown. Reading with the wrong type is an
    // error rather than a conversion, and the integer 5 is not widened for a floating-point key
    // either.
    const Case cases[] = {
        {[&] { (void)settings.getConVar("no_such_key"); }, "Not found ConVar : no_such_key"},
        {[&] { (void)settings.getBool("no_such_key"); }, "Not found ConVar : no_such_key"},
        {[&] { settings.setValue("Player_Cash", 1.0f); }, "Not found ConVar : Player_Cash"},
        {[&] { settings.IncrementConVar("no_such_key"); }, "Not found ConVar : no_such_key"},
        {[&] { (void)settings.getBool("skin_cost_multiplier"); }, "ConVar skin_cost_multiplier isn't type bool"},
        {[&] { (void)settings.getInt("player_cash"); }, "ConVar player_cash isn't type Integer"},
        {[&] { (void)settings.getFloat("total_click"); }, "ConVar total_click isn't type Float"},
        {[&] { (void)settings.getString("player_lvl"); }, "ConVar player_lvl isn't type String"},
        {[&] { settings.setValue("player_cash", 5); }, "ConVar player_cash, accept only float values"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvalidArgumentText(c.action), c.message);
    // The same keys still answer with the right type, and the refused 5 has left player_cash at
    // zero.
    EXPECT_EQ(settings.getFloat("skin_cost_multiplier"), 1.0f);
    EXPECT_EQ(settings.getInt("skips_to_ad"), 3);
    EXPECT_EQ(settings.getFloat("player_cash"), 0.0f);
}

TEST_F(SettingsTest, SetValueByKeyParsesTextsAndNotifies) {
    int notified = 0;
    settings.getConVar("player_gold").OnValueChange.Add([&](ConVar&, const Value&, const Value&) { ++notified; });
    settings.setValue("player_gold", std::string("12.5"));
    settings.setValue("player_gold", 13.0f);
    EXPECT_EQ(settings.getFloat("player_gold"), 13.0f);
    EXPECT_EQ(notified, 2);
    // A text that does not parse throws before any listener is called, so the count stays at 2.
    EXPECT_THROW(settings.setValue("player_gold", std::string("lots")), std::invalid_argument);
    EXPECT_EQ(notified, 2);
}

TEST_F(SettingsTest, IncrementConVarRaisesNumbersAndLeavesOtherKindsAlone) {
    settings.setValue("total_click", 41);
    std::vector<std::pair<Value, Value>> changes;
    settings.getConVar("total_click").OnValueChange.Add([&](ConVar&, const Value& oldValue, const Value& newValue) {
        changes.emplace_back(oldValue, newValue);
    });

    settings.IncrementConVar("total_click");
    EXPECT_EQ(settings.getInt("total_click"), 42);
    // One increment produces exactly one notification, carrying the value before and the value
    // after.
    EXPECT_EQ(changes, (std::vector<std::pair<Value, Value>>{{41, 42}}));

    settings.IncrementConVar("player_boxes");
    EXPECT_EQ(settings.getFloat("player_boxes"), 6.0f);
    // A boolean, a text and two keys fed by the remote settings: none of them changes, and none of
    // them raises an error.
    for (const char* untouched : {"ads_free", "first_open", "skips_to_ad", "skin_cost_multiplier"}) {
        Value before = settings.getConVar(untouched).getValue();
        EXPECT_NO_THROW(settings.IncrementConVar(untouched));
        EXPECT_EQ(settings.getConVar(untouched).getValue(), before) << untouched;
    }
    // At the largest 32-bit value the increment stops instead of overflowing.
    settings.setValue("total_click", std::numeric_limits<std::int32_t>::max());
    settings.IncrementConVar("total_click");
    EXPECT_EQ(settings.getInt("total_click"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(SettingsTest, AddNewConVarRefusesAKeyThatIsAlreadyThere) {
    settings.AddNewConVar(std::make_unique<ConVarInteger>("extra", 1, false, true));
    // The registry has 48 keys of its own, so one added key makes 49.
    EXPECT_EQ(settings.Count(), 49u);
    EXPECT_THROW(settings.AddNewConVar(std::make_unique<ConVarInteger>("player_lvl", 1, true, true)),
                 std::invalid_argument);
    EXPECT_EQ(settings.getInt("player_lvl"), 1);
}

TEST_F(SettingsTest, ReloadingDefaultsResetsTheSameObjectsQuietlyAndDropsFeaturesOwnConVars) {
    // This reference is used across the reloads below, which works because LoadDefaults resets the
    // existing objects instead of replacing them.
    auto& cash = settings.getConVar<ConVarDouble>("player_cash");
    std::vector<double> heard;
    Engine::Subscription listening = cash.OnValueChange.Subscribe(
        [&](ConVar&, const Value&, const Value& now) { heard.push_back(std::get<double>(now)); });
    cash.setValue(10.0);
    settings.AddNewConVar(std::make_unique<ConVarInteger>("extra", 1, false, true));

    settings.LoadDefaults();
    // The added "extra" is gone, and the count is back to the registry's own keys.
    EXPECT_EQ(settings.Count(), 48u);
    EXPECT_EQ(&settings.getConVar("player_cash"), &cash);
    EXPECT_EQ(cash.getDouble(), 0.0);
    EXPECT_EQ(heard, std::vector<double>{10.0}); // the reload itself tells nobody
    EXPECT_THROW((void)settings.getConVar("extra"), std::invalid_argument);

    // A listener from before the reload hears what the save brings back.
    database->WriteConVars({&cash});
    // The row just written holds 0. Setting 7 is heard, the reload to 0 is not, and LoadSave then
    // reports 0 although the value is already 0: loading a row notifies even when nothing changes.
    cash.setValue(7.0);
    settings.LoadDefaults();
    settings.LoadSave();
    EXPECT_EQ(cash.getDouble(), 0.0);
    EXPECT_EQ(heard, (std::vector<double>{10.0, 7.0, 0.0}));
}

TEST_F(SettingsTest, RemoteKeysFollowTheService) {
    remote->SetFloat("skin_cost_multiplier", 0.75f);
    remote->SetInt("skips_to_ad", 6);
    // Read before the service offers a value, so this is the built-in default that the remote text
    // replaces below.
    EXPECT_EQ(settings.getString("promo_server_url"), "https://127.0.0.1:8443");
    remote->SetString("promo_server_url", "https://codes.example");
    // The new remote values are announced first and read afterwards.
    remote->RaiseUpdated();
    EXPECT_EQ(settings.getFloat("skin_cost_multiplier"), 0.75f);
    EXPECT_EQ(settings.getInt("skips_to_ad"), 6);
    EXPECT_EQ(settings.getString("promo_server_url"), "https://codes.example");
}

TEST_F(SettingsTest, DumpWritesTheSavedRowsAndClearNonPrestigeOnlyThePrestigeOnes) {
    settings.ClearNonPrestigeCVars();
    // Despite its name, the call also writes: the table was empty and now has 21 rows. player_lvl
    // is among them and player_cash is not.
    EXPECT_EQ(database->GetConVars().size(), 21u);
    EXPECT_EQ(StoredRow("player_lvl"), "1");
    EXPECT_EQ(StoredRow("player_cash"), "(no row)");

    settings.DumpConVars();
    // The full dump brings the table to 33 rows, 12 more than the prestige call left.
    EXPECT_EQ(database->GetConVars().size(), 33u);
    EXPECT_EQ(StoredRow("player_gold"), "50");
    // Two keys that are not saved: they get no row even from a full dump.
    EXPECT_EQ(StoredRow("dailyreward_taken"), "(no row)");
    EXPECT_EQ(StoredRow("skips_to_ad"), "(no row)");

    settings.setValue("player_gold", 51.5f);
    settings.DumpConVars(); // rows are updated, not added
    EXPECT_EQ(database->GetConVars().size(), 33u);
    EXPECT_EQ(StoredRow("player_gold"), "51.5");
}

TEST_F(SettingsTest, LoadSaveSkipsUnusableRowsSilentlyAndNotifiesTheOthers) {
    // Each row tests one reason to accept or skip. Text that is no number, a number too large for
    // its type, an unknown key and keys that are not saved are passed over one by one, without
    // stopping the rest. An empty text is a proper value for a text key.
    database->WriteConVars(SQL::SQLConnection::SettingRows{
        {"player_gold", "not a number"},
        {"player_cash", "1.234568E+08"},
        {"a_key_of_an_older_version", "5"},
        {"skips_to_ad", "9"},
        {"total_click", "12"},
        {"ads_free", "maybe"},
        {"player_lvl", "99999999999"},
        {"first_open", ""},
        {"screen_width", "-2147483648"}, // the game never saves it: not its row to load
    });
    int cashChanges = 0;
    settings.getConVar("player_cash").OnValueChange.Add([&](ConVar&, const Value&, const Value&) { ++cashChanges; });
    // Capturing has to start before the load, since the last check is that skipped rows log
    // nothing.
    Testing::LogCapture capture;

    settings.LoadSave();

    // The bad row leaves the default of 50 in place rather than resetting the key to zero.
    EXPECT_EQ(settings.getFloat("player_gold"), 50.0f);
    EXPECT_EQ(settings.getFloat("player_cash"), 123456800.0f);
    EXPECT_EQ(cashChanges, 1);
    EXPECT_EQ(settings.getInt("skips_to_ad"), 3);
    EXPECT_EQ(settings.getInt("total_click"), 12);
    EXPECT_FALSE(settings.getBool("ads_free"));
    EXPECT_EQ(settings.getInt("player_lvl"), 1);
    EXPECT_EQ(settings.getString("first_open"), "");
    EXPECT_EQ(settings.getInt("screen_width"), 640);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SettingsTest, SavedNumbersReadBackExactlyAfterTheCultureChanged) {
    // Chosen for the edges of float: 16777217 is 2^24 + 1 and rounds to 16777216, 3.4028235e38 is
    // the largest finite value, and 1e-40 is subnormal.
    const float amounts[] = {123456789.0f, 0.1f, 2.5f, 16777217.0f, 3.4028235e38f, 1e-40f, -7.25f};
    for (const char* writer : {"de-DE", "en-US", "fr-FR"}) {
        for (const char* reader : {"en-US", "pl-PL", ""}) {
            {
                Culture::Scope writing(writer);
                settings.LoadDefaults();
                for (float amount : amounts) {
                    settings.setValue("player_cash", amount);
                    settings.setValue("total_click", -5);
                    settings.DumpConVars();
                    // Ends with each pass of the loop, so the next amount is again set and dumped
                    // under the writer's culture.
                    Culture::Scope later(reader);
                    settings.LoadDefaults();
                    settings.LoadSave();
                    EXPECT_EQ(settings.getFloat("player_cash"), amount) << writer << " -> " << reader;
                    EXPECT_EQ(settings.getInt("total_click"), -5);
                }
            }
        }
    }
}

TEST_F(SettingsTest, BalancesKeepTheirDoublePrecisionAndOldFloatTextsLoadAsWritten) {
    // A save written while balances were floats: the same texts, read as the amounts they name.
    database->WriteConVars(SQL::SQLConnection::SettingRows{
        {"player_cash", "1.2345679E+08"}, {"total_cash", "16777216"}, {"total_spend", "0,5"}});
    settings.LoadSave();
    // Read directly as a double, the text gives exactly 123456790. Going through float first would
    // give 123456792.
    EXPECT_EQ(settings.getDouble("player_cash"), 123456790.0);
    EXPECT_EQ(settings.getDouble("total_cash"), 16777216.0);
    EXPECT_EQ(settings.getDouble("total_spend"), 0.5);

    // Amounts that a float would spoil: 2^24 + 1 needs one bit more than it has, 1e9 + 0.25 would
    // lose its fraction, and 1.5e300 is beyond its range.
    const double amounts[] = {16777217.0, 1e9 + 0.25, 0.1, 1.5e300, 2.5};
    for (const char* writer : {"de-DE", "en-US"}) {
        Culture::Scope writing(writer);
        for (double amount : amounts) {
            settings.setValue("player_cash", amount);
            settings.DumpConVars();
            // Puts the balance back to zero, so the amount checked below can only come from the
            // table.
            settings.LoadDefaults();
            settings.LoadSave();
            EXPECT_EQ(settings.getDouble("player_cash"), amount) << writer;
        }
    }
    // Whole amounts and short decimals are stored as a float's were.
    settings.setValue("player_cash", 2.5);
    EXPECT_EQ(StoredText(settings.getConVar("player_cash").getValue()), "2.5");
    settings.setValue("player_cash", 123456790.0);
    // Nine digits before the point call for the exponent form, as they do for a float.
    EXPECT_EQ(StoredText(settings.getConVar("player_cash").getValue()), "1.2345679E+08");
}

TEST_F(SettingsTest, SevenDigitSavesFromEitherKindOfCultureStillRead) {
    database->WriteConVars(SQL::SQLConnection::SettingRows{{"player_cash", "1,234568E+08"}, {"player_gold", "2,5"}});
    // Read by en-US rules the comma would be a group separator, turning "2,5" into 25. The load
    // must therefore ignore the current culture.
    Culture::Scope dot("en-US");
    settings.LoadSave();
    EXPECT_EQ(settings.getFloat("player_cash"), 123456800.0f);
    EXPECT_EQ(settings.getFloat("player_gold"), 2.5f);

    database->WriteConVars(SQL::SQLConnection::SettingRows{{"player_gold", "7.5"}});
    // The opposite case: by de-DE rules the dot groups digits, and "7.5" would become 75.
    Culture::Scope comma("de-DE");
    settings.LoadSave();
    EXPECT_EQ(settings.getFloat("player_gold"), 7.5f);
}

TEST_F(SettingsTest, AFailingTableReachesTheCaller) {
    // Stands in for a database that fails on both reading and writing. Unlike a single unusable
    // row, which LoadSave skips, such a failure must not be swallowed.
    struct BrokenTable final : ConVarTable {
        std::vector<Row> GetConVars() override { throw std::runtime_error("disk on fire"); }
        void WriteConVars(const std::vector<ConVar*>&) override { throw std::runtime_error("disk on fire"); }
    };
    // Replaces the fixture's table for this test; TearDown clears whichever table is installed.
    settings.Table(std::make_unique<BrokenTable>());
    EXPECT_THROW(settings.LoadSave(), std::runtime_error);
    EXPECT_THROW(settings.DumpConVars(), std::runtime_error);
}

} // namespace
} // namespace Quorlan::Tapstride::Config
