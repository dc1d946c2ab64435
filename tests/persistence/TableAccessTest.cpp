/*
 * Stores rows through SQLConnection and checks them twice: with its own readers, and with Dump,
 * which shows the storage class of each value as another connection finds it in the file. Other
 * tests disturb the work with triggers that abort a statement half-way, locks held by a second
 * handle, or rows inserted by hand. A writer that fails must leave its table as it was, a plain
 * reader must raise on a value it cannot take, and a reader given a callback must report the bad
 * row and return the rest. The parameterised test puts the writers through the same failure, one
 * statement kind at a time.
 */
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "config/ConVarBool.h"
#include "config/ConVarFloat.h"
#include "config/ConVarInteger.h"
#include "config/ConVarString.h"
#include "persistence/DatabaseFolder.h"
#include "persistence/SQLConnection.h"
#include "persistence/sqlite/SqliteError.h"

namespace Quorlan::Tapstride::SQL {
namespace {

// Keeps one connection open for the whole test, while Execute and Dump reach the same file through
// handles of their own. What they change or see has therefore passed through the file, not through
// the connection's memory.
class TableAccessTest : public Testing::DatabaseFolder {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the connection exists only while the
        // base's folder is in use.
        DatabaseFolder::SetUp();
        connection = std::make_unique<SQLConnection>(DatabasePath());
    }
    void TearDown() override {
        // Closes the database before the base tears down.
        connection.reset();
        DatabaseFolder::TearDown();
    }

    /// Every row of a table with the storage class of each value, as a second connection sees the file.
    std::string Dump(const std::string& table) {
        // The inner query puts the rows in rowid order, so a row that is updated keeps its place
        // and a new one comes last. group_concat over no rows gives NULL, which coalesce turns
        // into an empty string, so an empty table dumps as "".
        return QueryText(DatabasePath(), "SELECT coalesce(group_concat(r, ' | '), '') FROM (SELECT " + RowText(table) +
                                             " AS r FROM `" + table + "` ORDER BY rowid)");
    }
    // Builds the SQL expression that prints one row. For `shop` it joins typeof and quote of
    // `name` with those of `count`, giving for example text:'A' text:'3'. quote() puts text in
    // quotes and leaves numbers bare, so '3' and 3 cannot be confused.
    static std::string RowText(const std::string& table) {
        static const std::map<std::string, std::vector<std::string>> columns{
            {"settings", {"property", "value"}},
            {"achievments", {"achievment"}},
            {"shop", {"name", "count"}},
            {"skins_packs", {"name"}},
            {"skins", {"shoe", "skinname", "owned", "selected"}},
            {"accessories", {"name", "owned", "selected"}},
            {"tokens", {"token_name", "level", "timestampend"}},
        };
        std::string text;
        // at() throws for a table that is not listed, so a new table needs an entry in the map
        // before it can be dumped.
        for (const auto& column : columns.at(table)) {
            text += (text.empty() ? "" : " || ' ' || ") + std::string("typeof(`") + column + "`) || ':' || quote(`" +
                    column + "`)";
        }
        return text;
    }
    // The handle is closed on return, so it leaves no lock behind that could block the fixture's
    // connection.
    void Execute(const std::string& sql) {
        Database database(DatabasePath(), Database::OpenMode::ReadWrite);
        database.Execute(sql);
    }

    std::unique_ptr<SQLConnection> connection;
};

TEST_F(TableAccessTest, EveryReaderOfAFreshDatabaseIsEmpty) {
    EXPECT_TRUE(connection->LoadTokens().empty());
    EXPECT_TRUE(connection->GetAccessories().empty());
    EXPECT_TRUE(connection->GetShopElements().empty());
    EXPECT_TRUE(connection->GetSkinsPacks().empty());
    EXPECT_TRUE(connection->GetSkins().empty());
    EXPECT_TRUE(connection->GetConVars().empty());
    EXPECT_TRUE(connection->FetchAchievments().empty());
}

TEST_F(TableAccessTest, TokensRoundTripAsIntegers) {
    connection->SaveTokens({{"sneaker_shop", 2, 1700000000}, {"lace_factory", 0, 0}});
    // The second save overlaps the first in one key. Saving merges: sneaker_shop is updated where
    // it stands, lace_factory stays although it is not mentioned, and sole_lab is added at the
    // end.
    connection->SaveTokens({{"sneaker_shop", 3, 0}, {"sole_lab", 5, -1}});
    EXPECT_EQ(connection->LoadTokens(),
              (std::vector<TokenDataPack>{{"sneaker_shop", 3, 0}, {"lace_factory", 0, 0}, {"sole_lab", 5, -1}}));
    EXPECT_EQ(Dump("tokens"), "text:'sneaker_shop' integer:3 integer:0 | text:'lace_factory' integer:0 integer:0 | "
                              "text:'sole_lab' integer:5 integer:-1");
}

TEST_F(TableAccessTest, AccessoriesRoundTripWithFlagsAsIntegers) {
    connection->WriteAccessories({{"cap", true, false}, {"glasses", false, false}});
    // Leaving glasses out of this call must not delete it or change its flags.
    connection->WriteAccessories({{"cap", true, true}});
    EXPECT_EQ(connection->GetAccessories(),
              (std::vector<AccessoryDataPack>{{"cap", true, true}, {"glasses", false, false}}));
    EXPECT_EQ(Dump("accessories"), "text:'cap' integer:1 integer:1 | text:'glasses' integer:0 integer:0");
}

TEST_F(TableAccessTest, ShopCountsAreStoredAsDecimalText) {
    connection->WriteShopElements({{"A", 3}});
    // The count goes in as an integer but is stored as text, and GetShopElements turns it back
    // into a number.
    EXPECT_EQ(Dump("shop"), "text:'A' text:'3'");
    connection->WriteShopElements({{"A", 4}, {"B", 0}});
    EXPECT_EQ(Dump("shop"), "text:'A' text:'4' | text:'B' text:'0'");
    EXPECT_EQ(connection->GetShopElements(), (SQLConnection::ShopElements{{"A", 4}, {"B", 0}}));
}

TEST_F(TableAccessTest, SkinPacksAreAddedOnce) {
    connection->WriteSkinsPacks({"street", "runner"});
    // A name already present is passed over without an error, and the rest of the list is still
    // stored. The order stays that of first insertion.
    EXPECT_NO_THROW(connection->WriteSkinsPacks({"runner", "classic"}));
    EXPECT_EQ(connection->GetSkinsPacks(), (std::vector<std::string>{"street", "runner", "classic"}));
}

TEST_F(TableAccessTest, SkinsComeBackGroupedByShoeInTableOrder) {
    // The struct takes `selected` before `owned`, while the table has `owned` before `selected`.
    // So {"street", "red", true, false} must be stored as 0 and then 1, and swapping the two flags
    // in either direction would show.
    SkinDataPack selectedNotOwned{"street", "red", true, false};
    connection->WriteSkins({selectedNotOwned, {"runner", "blue", false, true}, {"street", "black", false, true}});
    EXPECT_EQ(Dump("skins"), "text:'street' text:'red' integer:0 integer:1 | "
                             "text:'runner' text:'blue' integer:1 integer:0 | "
                             "text:'street' text:'black' integer:1 integer:0");
    // Updates the row in place, so within "street" red still comes before black.
    connection->WriteSkins({{"street", "black", true, true}});
    const auto skins = connection->GetSkins();
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins.at("street"), (std::vector<SkinDataPack>{selectedNotOwned, {"street", "black", true, true}}));
    EXPECT_EQ(skins.at("runner"), (std::vector<SkinDataPack>{{"runner", "blue", false, true}}));
}

TEST_F(TableAccessTest, ConVarsAreStoredByNameWithTheirStoredText) {
    Config::ConVarFloat cash("player_cash", 2.5f, false, true);
    Config::ConVarInteger clicks("total_click", 42, true, true);
    Config::ConVarBool privacy("accepted_privacy", true, true, true);
    Config::ConVarString version("last_version", "1.0 beta", true, true);
    connection->WriteConVars({&cash, &clicks, &privacy, &version});
    // Each type supplies its own text: the float gives 2.5 without padding zeros, and the bool
    // gives True with a capital letter.
    EXPECT_EQ(Dump("settings"), "text:'player_cash' text:'2.5' | text:'total_click' text:'42' | "
                                "text:'accepted_privacy' text:'True' | text:'last_version' text:'1.0 beta'");
    // This overload takes finished texts instead of ConVar objects. total_click is overwritten in
    // its old place and player_gold is appended.
    connection->WriteConVars(SQLConnection::SettingRows{{"total_click", "43"}, {"player_gold", "50"}});
    EXPECT_EQ(connection->GetConVars(), (SQLConnection::SettingRows{{"player_cash", "2.5"},
                                                                    {"total_click", "43"},
                                                                    {"accepted_privacy", "True"},
                                                                    {"last_version", "1.0 beta"},
                                                                    {"player_gold", "50"}}));
    // A null entry is refused with an exception instead of being skipped.
    EXPECT_THROW(connection->WriteConVars(std::vector<Config::ConVar*>{&cash, nullptr}), std::invalid_argument);
}

TEST_F(TableAccessTest, AnAchievmentIsStoredOnce) {
    connection->AddCompletedAchievment("tapper_1");
    // Completing the same achievment again is no error and adds no second row.
    connection->AddCompletedAchievment("tapper_1");
    connection->AddCompletedAchievment("collector_2");
    EXPECT_EQ(connection->FetchAchievments(), (std::vector<std::string>{"tapper_1", "collector_2"}));
}

/// A writer, its table and the column of the key that will be made to fail. `write` stores
/// three elements, the second under `key`; every element differs between rounds 1 and 2, so
/// that a first element stored on its own would show.
struct Writer {
    // Becomes the first part of the test's name, so it may hold only characters that GoogleTest
    // accepts there.
    const char* name;
    const char* table;
    // The fault trigger compares this column with the key, so it must be the one in which `write`
    // stores `key`.
    const char* keyColumn;
    std::function<void(SQLConnection&, const std::string& key, int round)> write;
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter,
// which would otherwise appear as raw bytes.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// Makes a key or value that differs between rounds, such as "third1" and "third2".
std::string Name(const char* base, int round) {
    return base + std::to_string(round);
}

// In round 2 the first element is a real change, the second meets the fault and the third has a
// new key. SaveTokens, for example, stores "first" with level 1 and end 10, then with level 2 and
// end 20. Packs have no value to change, so their first name is new in each round. The names also
// sort in this order, a_first, m_new or m_second, z_third, so the fault stays in the middle even
// if a container sorts them.
const Writer Writers[] = {
    {"SaveTokens", "tokens", "token_name",
     [](SQLConnection& c, const std::string& key, int round) {
         c.SaveTokens({{"first", round, 10 * round}, {key, round, 20}, {Name("third", round), 3, 30}});
     }},
    {"WriteAccessories", "accessories", "name",
     [](SQLConnection& c, const std::string& key, int round) {
         c.WriteAccessories(
             {{"first", round == 2, true}, {key, round == 2, false}, {Name("third", round), false, true}});
     }},
    {"WriteShopElements", "shop", "name",
     [](SQLConnection& c, const std::string& key, int round) {
         c.WriteShopElements({{"a_first", round}, {key, round}, {Name("z_third", round), 3}});
     }},
    {"WriteSkinsPacks", "skins_packs", "name",
     [](SQLConnection& c, const std::string& key, int round) {
         c.WriteSkinsPacks({Name("a_first", round), key, Name("z_third", round)});
     }},
    {"WriteSkins", "skins", "skinname",
     [](SQLConnection& c, const std::string& key, int round) {
         c.WriteSkins({{"shoe", "first", true, round == 2},
                       {"shoe", key, false, round == 2},
                       {"shoe", Name("third", round), true, false}});
     }},
    {"WriteConVars", "settings", "property",
     [](SQLConnection& c, const std::string& key, int round) {
         c.WriteConVars(SQLConnection::SettingRows{
             {"first", Name("v", round)}, {key, Name("v", round)}, {Name("third", round), "3"}});
     }},
};

// Adds a parameter to the table fixture: the writer and the kind of statement that is to fail.
class FailingWriterTest : public TableAccessTest,
                          public ::testing::WithParamInterface<std::tuple<Writer, const char*>> {
protected:
    /// Makes SQLite refuse the statement (INSERT or UPDATE) for one key, half-way through a call.
    void FailOn(const Writer& writer, const std::string& statement, const std::string& key) {
        // The trigger is stored in the file, so the fixture's connection meets it too. For
        // SaveTokens and a failing insert it fires before an INSERT on `tokens` when
        // NEW.`token_name` is 'm_new'. RAISE(ABORT) undoes just the statement that fired it and
        // keeps the transaction open, so taking back the first element is left to the writer, and
        // that is what the test checks.
        Execute("CREATE TRIGGER fault BEFORE " + statement + " ON `" + writer.table + "` WHEN NEW.`" +
                writer.keyColumn + "` = '" + key + "' BEGIN SELECT RAISE(ABORT, 'fault injected'); END");
    }
};

TEST_P(FailingWriterTest, LeavesTheTableAsItWas) {
    const auto& [writer, statement] = GetParam();
    const bool failInsert = statement == std::string("INSERT");
    // A failing insert needs a key that is new; a failing update, one that is already there.
    const std::string key = failInsert ? "m_new" : "m_second";
    // Round 1 fills the table while there is no fault, so that round 2 has a first element to
    // change and, for the update case, an "m_second" to find.
    writer.write(*connection, "m_second", 1);
    const std::string before = Dump(writer.table);
    FailOn(writer, statement, key);

    // By the time this throws, the first element has already been written inside the call. Equal
    // dumps before and after prove that it was rolled back.
    EXPECT_THROW(writer.write(*connection, key, 2), SqliteError);
    EXPECT_EQ(Dump(writer.table), before);

    // The connection carries on: the same call goes through once the fault is gone.
    Execute("DROP TRIGGER fault");
    // A transaction left open by the failed call would make this one fail or keep its rows out of
    // the file, where Dump would not see them.
    writer.write(*connection, key, 2);
    EXPECT_NE(Dump(writer.table), before);
}

// Gives eleven cases: an insert for each of the six writers and an update for five of them.
std::vector<std::tuple<Writer, const char*>> FailingStatements() {
    std::vector<std::tuple<Writer, const char*>> cases;
    for (const Writer& writer : Writers) {
        cases.emplace_back(writer, "INSERT");
        if (std::string(writer.table) != "skins_packs") cases.emplace_back(writer, "UPDATE"); // packs are only inserted
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, FailingWriterTest, ::testing::ValuesIn(FailingStatements()),
                         [](const auto& testInfo) {
                             // Produces names such as SaveTokens_INSERT. They must be unique
                             // within the suite, which the pairs of writer and statement are.
                             return std::string(std::get<0>(testInfo.param).name) + "_" + std::get<1>(testInfo.param);
                         });

TEST_F(TableAccessTest, AWriterMeetingALockedFileLeavesTheTableAsItWas) {
    connection->WriteShopElements({{"A", 1}});
    {
        Database reader(DatabasePath(), Database::OpenMode::ReadOnly);
        // A plain BEGIN takes no lock yet; the SELECT takes it, and the open transaction holds it
        // until the COMMIT below.
        reader.Execute("BEGIN");
        (void)reader.QueryText("SELECT count(*) FROM shop"); // a shared lock: the commit cannot take the file
        EXPECT_THROW(connection->WriteShopElements({{"A", 2}, {"B", 5}}), SqliteError);
        reader.Execute("COMMIT");
    }
    // "A" keeps its old count and "B" is absent, so neither element of the failed call was stored.
    EXPECT_EQ(connection->GetShopElements(), (SQLConnection::ShopElements{{"A", 1}}));
    // Once the reader has let go, the same connection can write again without being reopened.
    connection->WriteShopElements({{"A", 2}});
    EXPECT_EQ(connection->GetShopElements(), (SQLConnection::ShopElements{{"A", 2}}));
}

TEST_F(TableAccessTest, WritersJoinAnOpenTransaction) {
    {
        Transaction save = connection->BeginTransaction();
        // This write and the next belong to `save`: neither commits by itself.
        connection->WriteConVars(SQLConnection::SettingRows{{"player_gold", "50"}});
        connection->SaveTokens({{"sneaker_shop", 1, 0}});
        EXPECT_EQ(Dump("settings"), ""); // nothing reaches the file before the save commits
        save.Commit();
    }
    EXPECT_EQ(Dump("settings"), "text:'player_gold' text:'50'");
    // Both writers' rows arrived with the one commit.
    EXPECT_EQ(connection->LoadTokens().size(), 1u);
    {
        // Leaves its scope without a Commit, so its destructor rolls back and takes the pack with
        // it.
        Transaction abandoned = connection->BeginTransaction();
        connection->WriteSkinsPacks({"street"});
    }
    EXPECT_TRUE(connection->GetSkinsPacks().empty());
}

TEST_F(TableAccessTest, AWriterFailingInsideATransactionTakesBackOnlyItsOwnRows) {
    // The trigger lets 'A' through and stops 'B', so the shop writer fails with one row already
    // written.
    Execute("CREATE TRIGGER fault BEFORE INSERT ON shop WHEN NEW.name = 'B' BEGIN SELECT RAISE(ABORT, 'no'); END");
    {
        Transaction save = connection->BeginTransaction();
        connection->WriteSkinsPacks({"street"});
        EXPECT_THROW(connection->WriteShopElements({{"A", 1}, {"B", 2}}), SqliteError);
        // The exception was caught within the scope, so the outer transaction is still usable. It
        // commits "street", written before the failure, but not "A", which the failing writer took
        // back.
        save.Commit();
    }
    EXPECT_EQ(connection->GetSkinsPacks(), std::vector<std::string>{"street"});
    EXPECT_TRUE(connection->GetShopElements().empty());
}

TEST_F(TableAccessTest, SettingsRowsWithoutPlainValuesAreLeftOut) {
    // Three of the seven rows are dropped: those with a NULL value, a NULL key or a blob. Numbers
    // are kept and come back as text, 7 as "7" and 1.5 as "1.5".
    Execute("INSERT INTO settings VALUES ('player_gold', 'lots'), ('gone_key', '1'), ('player_lvl', 7), "
            "('player_exp', NULL), (NULL, '3'), ('player_cash', x'00'), ('exp_multiplier', 1.5)");
    // Unparsable texts and unknown keys are the registry's to skip; the reader passes them on.
    EXPECT_EQ(connection->GetConVars(),
              (SQLConnection::SettingRows{
                  {"player_gold", "lots"}, {"gone_key", "1"}, {"player_lvl", "7"}, {"exp_multiplier", "1.5"}}));
}

TEST_F(TableAccessTest, ShopCountsMustBeDecimalNumbers) {
    struct Case {
        const char* stored;
        std::optional<std::int32_t> count; // none: the reader raises
    };
    // Blanks around the number and a single sign are accepted. Fractions, empty text, trailing
    // words and a double sign are not, nor are NULL and blobs. 99999999999 has the right form but
    // exceeds the 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"'12'", 12},  {"' 7 '", 7},  {"'-1'", -1},          {"'+4'", 4},        {"6", 6},
        {"'1.5'", {}}, {"''", {}},    {"'abc'", {}},         {"'3 apples'", {}}, {"'+-3'", {}},
        {"NULL", {}},  {"x'33'", {}}, {"'99999999999'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The table must be emptied for each case, since a bad row left from an earlier one would
        // make the reader raise on a good value.
        Execute("DELETE FROM shop");
        Execute(std::string("INSERT INTO shop VALUES ('A', ") + c.stored + ")");
        if (c.count) {
            EXPECT_EQ(connection->GetShopElements(), (SQLConnection::ShopElements{{"A", *c.count}}));
        } else {
            EXPECT_ANY_THROW(connection->GetShopElements());
        }
    }
}

TEST_F(TableAccessTest, ReadersRaiseOnValuesTheGameNeverWrites) {
    // The cases run in order on one database. The second has no row of its own: it changes the one
    // the first inserted, setting a level of 2 to the power of 32, which would turn into 0 if cut
    // down to 32 bits.
    const std::pair<const char*, std::function<void(SQLConnection&)>> cases[] = {
        {"INSERT INTO tokens VALUES ('shop', 'two', 0)", [](SQLConnection& c) { (void)c.LoadTokens(); }},
        {"UPDATE tokens SET level = 4294967296", [](SQLConnection& c) { (void)c.LoadTokens(); }},
        {"INSERT INTO accessories VALUES ('cap', NULL, 0)", [](SQLConnection& c) { (void)c.GetAccessories(); }},
        {"INSERT INTO skins VALUES ('street', 'red', 'yes', 0)", [](SQLConnection& c) { (void)c.GetSkins(); }},
        {"INSERT INTO skins_packs VALUES (NULL)", [](SQLConnection& c) { (void)c.GetSkinsPacks(); }},
        {"INSERT INTO achievments VALUES (x'00')", [](SQLConnection& c) { (void)c.FetchAchievments(); }},
    };
    for (const auto& [insert, read] : cases) {
        SCOPED_TRACE(insert);
        Execute(insert);
        EXPECT_ANY_THROW(read(*connection));
    }
}

} // namespace
} // namespace Quorlan::Tapstride::SQL

namespace Quorlan::Tapstride::SQL {
namespace {

TEST_F(TableAccessTest, TheLenientReadersLeaveOutABadRowNamingTableRowAndColumnAndKeepTheOthers) {
    struct Case {
        const char* row;
        const char* named; // what the problem must name
    };
    // Rows are counted from 1 and columns from 0, so the bad row after the good one is row 2 and
    // `level` is column 1. A value of the wrong type is reported with the column's name, one out
    // of range with the number itself. 1.0 is refused as a real although it is whole.
    const Case tokenCases[] = {
        {"('bad', NULL, 0)", "row 2: column 1 (level) holds NULL"},
        {"('bad', 'two', 0)", "row 2: column 1 (level) holds a text"},
        {"('bad', 1.0, 0)", "row 2: column 1 (level) holds a real"},
        {"('bad', 4294967296, 0)", "row 2: column 1 holds 4294967296"},
        {"('bad', 1, 'soon')", "row 2: column 2 (timestampend) holds a text"},
        {"(NULL, 1, 0)", "row 2: column 0 (token_name) holds NULL"},
    };
    for (const Case& c : tokenCases) {
        SCOPED_TRACE(c.row);
        Execute("DELETE FROM tokens");
        // The good row's end time is the same 4294967296 that is refused as a level: timestamps
        // are wider than 32 bits.
        Execute("INSERT INTO tokens VALUES ('good', 2, 4294967296)");
        Execute(std::string("INSERT INTO tokens VALUES ") + c.row);
        std::vector<std::string> problems;
        const auto tokens = connection->LoadTokens([&](const std::string& p) { problems.push_back(p); });
        EXPECT_EQ(tokens, (std::vector<TokenDataPack>{{"good", 2, 4294967296}}));
        // ASSERT stops here if nothing was reported, because the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("table `tokens`, " + std::string(c.named)), std::string::npos) << problems[0];
    }

    // No DELETE is needed here, as nothing has yet been stored in this table. The count is valid
    // text in both rows, so the NULL name alone makes the second one bad.
    Execute("INSERT INTO shop VALUES ('A', '3')");
    Execute("INSERT INTO shop VALUES (NULL, '4')");
    std::vector<std::string> problems;
    EXPECT_EQ(connection->GetShopElements([&](const std::string& p) { problems.push_back(p); }),
              (SQLConnection::ShopElements{{"A", 3}}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("table `shop`, row 2: column 0 (name) holds NULL"), std::string::npos) << problems[0];
}

} // namespace
} // namespace Quorlan::Tapstride::SQL
