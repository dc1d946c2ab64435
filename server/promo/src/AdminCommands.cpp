/*
 * Turns an admin's verb and arguments into calls on a CodeStore and prints the result as text or
 * CSV. runAdminCommand picks the verb; create checks its flags one after another and touches the
 * store once they have all passed. Bad arguments give status 2, a refusal by the store gives 1 and
 * success gives 0. A StoreError is caught in create alone; from the other verbs it passes to the
 * caller.
 */
#include "AdminCommands.h"

#include "Protocol.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>

namespace promo {
namespace {

// Accepts the text only when the number fills it: "12x" stops before the end and is refused, as
// are an empty text and a value too large for Number.
template <typename Number>
std::optional<Number> parseNumber(const std::string& text)
{
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// --name value pairs; false when one has no value or a name is unknown.
bool parseFlags(const std::vector<std::string>& args, const std::vector<std::string>& known,
                std::map<std::string, std::string>& flags, std::ostream& err)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // The second test catches a known flag in last place, which has no value after it.
        if (std::find(known.begin(), known.end(), name) == known.end() || i + 1 >= args.size()) {
            err << "unexpected argument: " << name << "\n";
            return false;
        }
        // The increment steps over the value, so the loop goes from name to name. A flag given
        // twice keeps its last value: "--limit 5 --limit 7" gives 7.
        flags[name] = args[++i];
    }
    return true;
}

// Writes UTC, matching how parseExpiry reads dates: 1801353600 becomes 2027-01-31T00:00:00Z.
std::string expiryText(const std::optional<std::int64_t>& expiresAt)
{
    if (!expiresAt) {
        return "";
    }
    const std::time_t seconds = static_cast<std::time_t>(*expiresAt);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

int create(const std::vector<std::string>& args, CodeStore& store, std::ostream& out, std::ostream& err)
{
    std::map<std::string, std::string> flags;
    if (!parseFlags(args, {"--code", "--type", "--amount", "--expires", "--limit"}, flags, err)) {
        return 2;
    }
    CodeRecord record;
    record.code = flags["--code"];
    if (!isWellFormedCode(record.code)) {
        err << "a code is " << kMinCodeLength << " to " << kMaxCodeLength << " ASCII letters and digits\n";
        return 2;
    }
    // A missing flag reads as an empty string here, which parseNumber refuses, so --type is
    // mandatory without a separate test.
    const auto type = parseNumber<int>(flags["--type"]);
    if (!type || *type < 0 || *type > kMaxRewardType) {
        err << "--type is a reward type number from 0 to " << kMaxRewardType << "\n";
        return 2;
    }
    record.type = *type;
    const auto amount = parseAmount(flags["--amount"]);
    if (!amount) {
        err << "--amount is a decimal number (point as mark) from " << formatAmount(kMinAmount) << " to "
            << formatAmount(kMaxAmount) << "\n";
        return 2;
    }
    record.amount = *amount;
    // Optional flags are tested with count, since leaving one out is valid and leaves the field
    // empty, meaning no expiry or no limit.
    if (flags.count("--expires")) {
        record.expiresAt = parseExpiry(flags["--expires"]);
        if (!record.expiresAt) {
            err << "--expires is a date (YYYY-MM-DD, UTC) or Unix seconds\n";
            return 2;
        }
    }
    if (flags.count("--limit")) {
        const auto limit = parseNumber<std::int64_t>(flags["--limit"]);
        if (!limit || *limit < 1) {
            err << "--limit is a whole number of redemptions, at least 1\n";
            return 2;
        }
        record.maxRedemptions = *limit;
    }
    // The store is what detects a code that exists already; its message goes to the admin with
    // status 1, apart from the 2 for bad arguments.
    try {
        store.create(record);
    } catch (const StoreError& error) {
        err << error.what() << "\n";
        return 1;
    }
    out << "created " << record.code << " " << rewardAnswer(record.type, record.amount) << "\n";
    return 0;
}

int list(CodeStore& store, std::ostream& out)
{
    for (const CodeRecord& record : store.list()) {
        out << record.code << "  type " << record.type << "  amount " << formatAmount(record.amount) << "  "
            << (record.active ? "active" : "inactive") << "  used " << record.redemptions;
        if (record.maxRedemptions) {
            out << "/" << *record.maxRedemptions;
        }
        if (record.expiresAt) {
            out << "  expires " << expiryText(record.expiresAt);
        }
        out << "\n";
    }
    return 0;
}

// CSV with a header; codes are letters and digits only, so no field needs quoting.
int exportCsv(CodeStore& store, std::ostream& out)
{
    out << "code,type,amount,active,expires_at,max_redemptions,redemptions\n";
    for (const CodeRecord& record : store.list()) {
        // Expiry stays in raw Unix seconds here, unlike in list, and a missing expiry or limit
        // becomes an empty field, so each row keeps its seven columns.
        out << record.code << "," << record.type << "," << formatAmount(record.amount) << ","
            << (record.active ? 1 : 0) << "," << (record.expiresAt ? std::to_string(*record.expiresAt) : "") << ","
            << (record.maxRedemptions ? std::to_string(*record.maxRedemptions) : "") << "," << record.redemptions
            << "\n";
    }
    return 0;
}

}  // namespace

std::optional<std::int64_t> parseExpiry(const std::string& text)
{
    // Seconds are tried first. "2027-01-31" fails there because parsing stops at the first dash,
    // and falls through to the date form; a text of digits alone is taken as seconds.
    if (const auto seconds = parseNumber<std::int64_t>(text)) {
        return seconds;
    }
    int year = 0, month = 0, day = 0;
    char dash1 = 0, dash2 = 0;
    // The length test refuses anything after the day, which sscanf would ignore.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d%c%2d%c%2d", &year, &dash1, &month, &dash2, &day) != 5 ||
        dash1 != '-' || dash2 != '-' || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    // timegm reads the parts as UTC whatever the server's time zone, where mktime would use local
    // time. 2027-01-31 gives 1801353600, and as that second is already too late, the code last
    // works at 23:59:59 on 30 January.
    return static_cast<std::int64_t>(timegm(&parts));
}

int runAdminCommand(const std::string& verb, const std::vector<std::string>& args, CodeStore& store,
                    std::ostream& out, std::ostream& err)
{
    if (verb == "create") {
        return create(args, store, out, err);
    }
    // Extra arguments to list or export fail this test and end at the usage text, instead of being
    // ignored.
    if (verb == "list" && args.empty()) {
        return list(store, out);
    }
    if (verb == "export" && args.empty()) {
        return exportCsv(store, out);
    }
    if (verb == "deactivate" && args.size() == 1) {
        if (!store.deactivate(args[0])) {
            err << "no such code: " << args[0] << "\n";
            return 1;
        }
        out << "deactivated " << args[0] << "\n";
        return 0;
    }
    err << "usage: create --code C --type T --amount A [--expires DATE] [--limit N] | list | export | "
           "deactivate CODE\n";
    return 2;
}

}  // namespace promo
