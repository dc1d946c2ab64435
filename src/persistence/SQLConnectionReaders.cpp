// The table readers of SQLConnection: one SELECT each, every row mapped by column position.

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "persistence/SQLConnection.h"
#include "persistence/sqlite/Database.h"

namespace Quorlan::Tapstride::SQL {

namespace {
// Steps the statement to its end, handing it to `onRow` once per row. Column values belong to the
// current row, so `onRow` must copy out what it keeps. If it throws, leaving the scope still
// releases the statement.
template <class OnRow> void ForEachRow(Database& database, std::string_view select, OnRow onRow) {
    Statement statement = database.Prepare(select);
    while (statement.Step())
        onRow(statement);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Purchase counts are kept as decimal text: blanks around the digits and a sign are allowed,
/// anything else is a format error.
std::int32_t ParseCount(const std::string& text, const std::string& name) {
    std::string_view digits(text);
    while (!digits.empty() && IsSpace(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && IsSpace(digits.back()))
        digits.remove_suffix(1);
    // std::from_chars takes a minus but no plus, so one plus is dropped here: "+12" gives 12.
    // "+-5" keeps its plus and a lone "+" stays as it is, so both fail below as not a number.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Digits that do not fit 32 bits, such as 2147483648, get an exception type of their own.
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("shop count of " + name + " is too large: " + text);
    }
    // from_chars reports success even when it stops early, so the end is compared too: "12x"
    // yields 12 but leaves the "x" and is rejected. Text of blanks only arrives here empty.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw std::invalid_argument("shop count of " + name + " is not a decimal number: '" + text + "'");
    }
    return count;
}

/// Runs `onRow` on every row; a row it cannot read (std::invalid_argument, std::out_of_range) is left out and
/// told to `unreadable` with the table and its place in it.
template <class OnRow>
void ForEachReadableRow(Database& database, std::string_view select, std::string_view table, OnRow onRow,
                        const SQLConnection::RowProblem& unreadable) {
    int number = 0;
    ForEachRow(database, select, [&](const Statement& row) {
        // Counted from 1 and before the read, so left-out rows keep their place: if the second of
        // three rows is bad, the report says row 2 and the third is still read.
        ++number;
        // Guards the reading of one row only. A SqliteError from Step is a std::runtime_error
        // raised outside this block, so a failing database still ends the whole load.
        try {
            onRow(row);
        } catch (const std::logic_error& error) { // invalid_argument and out_of_range: this row only
            unreadable("table `" + std::string(table) + "`, row " + std::to_string(number) + ": " + error.what());
        }
    });
}

// Tells beforehand whether ColumnText can read the value: it raises on NULL and blobs, but turns
// integers and reals into text.
bool IsPlainValue(const Statement& row, int column) {
    const Statement::ColumnKind kind = row.ColumnType(column);
    return kind != Statement::ColumnKind::Null && kind != Statement::ColumnKind::Blob;
}

// Shared by both LoadTokens overloads. TokenRow reads by position, so this column order must match
// its indexes 0 to 2.
constexpr std::string_view SelectTokens = "SELECT `token_name`, `level`, `timestampend` FROM `tokens` WHERE 1";

TokenDataPack TokenRow(const Statement& row) {
    return {row.ColumnText(0), row.ColumnInt32(1), row.ColumnInt64(2)};
}
} // namespace

std::vector<TokenDataPack> SQLConnection::LoadTokens() {
    std::vector<TokenDataPack> tokens;
    // The first unreadable row throws out of the load, and the tokens gathered so far are lost
    // with it.
    ForEachRow(Connection(), SelectTokens, [&](const Statement& row) { tokens.push_back(TokenRow(row)); });
    return tokens;
}

std::vector<TokenDataPack> SQLConnection::LoadTokens(const RowProblem& unreadable) {
    std::vector<TokenDataPack> tokens;
    // TokenRow builds the whole element before push_back runs, so a row that fails halfway leaves
    // nothing in the list.
    ForEachReadableRow(
        Connection(), SelectTokens, "tokens", [&](const Statement& row) { tokens.push_back(TokenRow(row)); },
        unreadable);
    return tokens;
}

std::vector<AccessoryDataPack> SQLConnection::GetAccessories() {
    std::vector<AccessoryDataPack> accessories;
    // `SELECT *` ties the indexes below to the column order in Schema.h: name, owned, selected.
    ForEachRow(Connection(), "SELECT * FROM `accessories` WHERE 1", [&](const Statement& row) {
        accessories.push_back({row.ColumnText(0), row.ColumnBoolean(1), row.ColumnBoolean(2)});
    });
    return accessories;
}

SQLConnection::ShopElements SQLConnection::GetShopElements() {
    ShopElements elements;
    ForEachRow(Connection(), "SELECT * FROM `shop` WHERE 1", [&](const Statement& row) {
        std::string name = row.ColumnText(0);
        // Parsed before the map is touched, so a bad count adds no entry, and while `name` is
        // still intact for the error message.
        const std::int32_t count = ParseCount(row.ColumnText(1), name);
        elements[std::move(name)] = count;
    });
    return elements;
}

SQLConnection::ShopElements SQLConnection::GetShopElements(const RowProblem& unreadable) {
    ShopElements elements;
    ForEachReadableRow(
        Connection(), "SELECT * FROM `shop` WHERE 1", "shop",
        [&](const Statement& row) {
            std::string name = row.ColumnText(0);
            const std::int32_t count = ParseCount(row.ColumnText(1), name);
            elements[std::move(name)] = count;
        },
        unreadable);
    return elements;
}

std::vector<std::string> SQLConnection::GetSkinsPacks() {
    std::vector<std::string> packs;
    ForEachRow(Connection(), "SELECT * FROM `skins_packs` WHERE 1",
               [&](const Statement& row) { packs.push_back(row.ColumnText(0)); });
    return packs;
}

SQLConnection::SkinsByShoe SQLConnection::GetSkins() {
    SkinsByShoe skins;
    ForEachRow(Connection(), "SELECT * FROM `skins` WHERE 1", [&](const Statement& row) {
        SkinDataPack skin;
        // Filled by member name because SkinDataPack declares Selected before Owned, while the
        // table has `owned` at 2 and `selected` at 3; a braced list in column order would swap
        // them.
        skin.ShoeName = row.ColumnText(0);
        skin.SkinName = row.ColumnText(1);
        skin.Owned = row.ColumnBoolean(2);
        skin.Selected = row.ColumnBoolean(3);
        skins.Add(std::move(skin));
    });
    return skins;
}

SQLConnection::SettingRows SQLConnection::GetConVars() {
    SettingRows rows;
    ForEachRow(Connection(), "SELECT `property`, `value` FROM `settings` WHERE 1", [&](const Statement& row) {
        // Rows with a NULL or blob in either column are passed over without a report, where
        // ColumnText would end the load. A value stored as the integer 5 is kept as "5".
        if (IsPlainValue(row, 0) && IsPlainValue(row, 1)) rows.emplace_back(row.ColumnText(0), row.ColumnText(1));
    });
    return rows;
}

std::vector<std::string> SQLConnection::FetchAchievments() {
    std::vector<std::string> achievments;
    // No row is skipped here: a NULL or blob name raises std::invalid_argument and ends the load.
    ForEachRow(Connection(), "SELECT * FROM `achievments` WHERE 1",
               [&](const Statement& row) { achievments.push_back(row.ColumnText(0)); });
    return achievments;
}

} // namespace Quorlan::Tapstride::SQL
