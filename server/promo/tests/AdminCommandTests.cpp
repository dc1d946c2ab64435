/*
 * Drives the admin commands in-process through runAdminCommand against a fresh SQLite store,
 * checking exit status, printed text and stored result. The fixture passes the same store and two
 * string streams to each call, so one test can create a code, redeem it directly in the store and
 * then read the change back through list and export. Status 0 means done, 1 that the store could
 * not carry out a well-formed command, and 2 that the arguments were refused.
 */
#include "AdminCommands.h"
#include "SqliteCodeStore.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class PromoAdmin : public testing::Test {
protected:
    PromoAdmin() : m_store(m_folder.file("codes.sqlite")) {}

    int run(const std::string& verb, const std::vector<std::string>& args)
    {
        // Emptied before the call, so an assertion sees only the latest command's output.
        m_out.str("");
        m_err.str("");
        return promo::runAdminCommand(verb, args, m_store, m_out, m_err);
    }

    promotest::TestFolder m_folder;
    // Declared after m_folder because its path comes from there; reverse destruction closes the
    // store first.
    promo::SqliteCodeStore m_store;
    std::ostringstream m_out, m_err;
};

TEST_F(PromoAdmin, CreatesListsDeactivatesAndExportsCodes)
{
    ASSERT_EQ(run("create", {"--code", "GOLD50", "--type", "3", "--amount", "50"}), 0) << m_err.str();
    ASSERT_EQ(run("create", {"--code", "Cash15", "--type", "0", "--amount", "1.5", "--expires", "2027-01-31",
                             "--limit", "100"}),
              0)
        << m_err.str();
    EXPECT_EQ(m_store.redeem("GOLD50", "dev", 0).amount, 50.0);

    ASSERT_EQ(run("list", {}), 0);
    EXPECT_NE(m_out.str().find("Cash15  type 0  amount 1.5  active  used 0/100  expires 2027-01-31T00:00:00Z"),
              std::string::npos)
        << m_out.str();

    ASSERT_EQ(run("deactivate", {"Cash15"}), 0);
    EXPECT_EQ(run("deactivate", {"Missing"}), 1);
    ASSERT_EQ(run("export", {}), 0);
    // Rows come sorted by code, not by creation. The date 2027-01-31 is stored as midnight UTC,
    // 1801353600, and GOLD50's missing expiry and limit are empty fields.
    EXPECT_EQ(m_out.str(),
              "code,type,amount,active,expires_at,max_redemptions,redemptions\n"
              "Cash15,0,1.5,0,1801353600,100,0\n"
              "GOLD50,3,50,1,,,1\n");
}

TEST_F(PromoAdmin, RefusesCodesTheGameCouldNotRedeem)
{
    const std::vector<std::vector<std::string>> refused = {
        {"--code", "ab", "--type", "3", "--amount", "5"},
        {"--code", "bad code", "--type", "3", "--amount", "5"},
        {"--code", "GOOD", "--type", "-1", "--amount", "5"},
        {"--code", "GOOD", "--type", "3", "--amount", "1,5"},
        {"--code", "GOOD", "--type", "3", "--amount", "nan"},
        {"--code", "GOOD", "--type", "3", "--amount", "-5"},
        {"--code", "GOOD", "--type", "3", "--amount", "5", "--limit", "0"},
        {"--code", "GOOD", "--type", "3", "--amount", "5", "--expires", "31.01.2027"},
        {"--code", "GOOD", "--type", "3", "--amount"},
        {"--code", "GOOD", "--type", "3", "--amount", "5", "--colour", "red"},
    };
    for (const auto& args : refused) {
        EXPECT_EQ(run("create", args), 2) << args[1] << " " << args[3] << " " << args.back();
        EXPECT_FALSE(m_err.str().empty());
    }
    // Nothing may have been written by a refused command; a stored GOOD would also make the next
    // create fail.
    EXPECT_TRUE(m_store.list().empty());
    ASSERT_EQ(run("create", {"--code", "GOOD", "--type", "3", "--amount", "5"}), 0);
    EXPECT_EQ(run("create", {"--code", "GOOD", "--type", "3", "--amount", "7"}), 1) << "no silent overwrite";
}

}  // namespace
