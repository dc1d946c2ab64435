/*
 * Runs research as a state kept in the tokens: a nonzero end time means running. StartUpgrade
 * takes the payment and sets the end time, CheckUpgrades finds that token, watches it through
 * actualUpgraded and completes it when the clock reaches the end. The name index and the watch
 * pointer refer into Tokens, so the list is filled before saved rows are applied and must not grow
 * later. Changes stay in memory until SaveTokens is called.
 */
#include "tokens/TokensManagement.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/GameSession.h"
#include "config/Timestamp.h"
#include "engine/core/Log.h"
#include "persistence/SQLConnection.h"
#include "player/PlayerAccount.h"
#include "shop/UpgradeManagement.h"

namespace Quorlan::Tapstride::Tokens {

namespace {

// Also handed to the connection's LoadTokens, so its reports and those about unknown upgrades get
// the same log form.
void SkippedRow(const std::string& problem) {
    Engine::Log::Error("Skipped a saved research row: " + problem);
}

} // namespace

TokensManagement& TokensManagement::Instance() {
    // Uses new because the constructor is private and std::make_unique could not reach it.
    return Config::GameSession::Get().Ensure<TokensManagement>([] { return std::unique_ptr<TokensManagement>(new TokensManagement()); });
}

void TokensManagement::ResetInstance() {
    Config::GameSession::Get().Drop<TokensManagement>();
}

// The order matters: saved rows find their token through indexByName, which InitEmptyTokens fills.
TokensManagement::TokensManagement() {
    InitEmptyTokens();
    LoadTokens();
}

TokensManagement::~TokensManagement() = default;

void TokensManagement::InitEmptyTokens() {
    // Cleared first because it points into the vector emptied next.
    actualUpgraded = nullptr;
    Tokens.clear();
    indexByName.clear();
    const auto catalogue = Shop::UpgradeManagement::Instance().GetElements();
    Tokens.reserve(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // The index becomes the token's Id and enters its duration: index 2 needs 1800 + 900 × 2 =
        // 3600 seconds for level 1, so reordering the catalogue changes research times.
        Tokens.emplace_back(catalogue[i].CodeName, static_cast<std::int32_t>(i));
        indexByName.emplace(catalogue[i].CodeName, i);
    }
}

void TokensManagement::LoadTokens() {
    for (const SQL::TokenDataPack& pack : SQL::SQLConnection::Instance().LoadTokens(SkippedRow)) {
        auto found = indexByName.find(pack.UpgradeName);
        if (found == indexByName.end()) {
            SkippedRow("upgrade " + pack.UpgradeName + " is not in the catalogue");
            continue;
        }
        // Tokens without a row keep level 0; if an upgrade has two rows, the later one wins.
        Tokens[found->second].LoadDataPack(pack);
    }
}

void TokensManagement::SaveTokens() {
    std::vector<SQL::TokenDataPack> packs;
    packs.reserve(Tokens.size());
    for (const Token& token : Tokens)
        packs.push_back(token.ToDataPack());
    SQL::SQLConnection::Instance().SaveTokens(packs);
}

void TokensManagement::CheckUpgrades() {
    // Searches only while nothing is watched; this is how a research just started or loaded from
    // the table gets picked up.
    if (!actualUpgraded) {
        auto running = std::find_if(Tokens.begin(), Tokens.end(), [](const Token& t) { return t.IsUpgraded(); });
        if (running == Tokens.end()) return;
        actualUpgraded = &*running;
    }
    const std::int64_t now = Config::Timestamp::seconds();
    // Comes before the end test, so an end too far ahead is first pulled back into reach.
    HoldToFullDuration(*actualUpgraded, now);
    if (now < actualUpgraded->GetTimestamp()) return;
    Complete(*actualUpgraded);
}

void TokensManagement::HoldToFullDuration(Token& token, std::int64_t now) {
    // A clock set back after the start (or a damaged row) would otherwise leave the research running for
    // years, and with it block every other one.
    const std::int64_t longest = now + token.GetFullUpgradeTime();
    // For index 0 at level 0 the full duration is 1800 seconds: at time 10000 an end of 11800
    // stays, and a later one becomes 11800.
    if (token.GetTimestamp() <= longest) return;
    Engine::Log::Error("Research of " + token.GetUpgradeName() + " ended later than its full duration from now " +
                       "(the clock went back?); it now ends in " + std::to_string(token.GetFullUpgradeTime()) +
                       " seconds");
    token.UpdateTimestamp(longest);
}

void TokensManagement::Complete(Token& token) {
    // Sets the end time to 0 before the event goes out, so a listener may already start another
    // research; the next CheckUpgrades picks that one up.
    token.NextToken();
    // A listener's error must not leave the token watched: the next check would grant the level again.
    OnUpdateCompleted.InvokeCatching();
    actualUpgraded = nullptr;
}

bool TokensManagement::IsAnyUpgraded() const {
    return std::any_of(Tokens.begin(), Tokens.end(), [](const Token& t) { return t.IsUpgraded(); });
}

const std::string& TokensManagement::GetActualUpgrade() const {
    // Searches the tokens instead of reading actualUpgraded, which is still null between
    // StartUpgrade and the next check.
    auto running = std::find_if(Tokens.begin(), Tokens.end(), [](const Token& t) { return t.IsUpgraded(); });
    if (running == Tokens.end()) throw std::logic_error("No research is running");
    return running->GetUpgradeName();
}

void TokensManagement::StartUpgrade(std::string_view code_name) {
    if (IsAnyUpgraded()) throw std::logic_error("A research is already running");
    Token& token = Find(code_name);
    // Refused before paying: a research past the last level could never complete.
    if (token.GetTokenLvl() >= MaxLevel) throw std::logic_error("Max Level = 5");
    Player::PlayerAccount& account = Player::PlayerAccount::Loaded("paying a research");
    // A base cost of 10000 at level 0 gives (10000 + 30000) × 3 × 1 = 120000; a balance of exactly
    // that is enough.
    const float price = token.GetCost();
    const double cash = account.Cash();
    if (cash < price) throw std::runtime_error("Not enough cash");
    account.Cash(cash - price);
    // The cash setter logs a failed payment and keeps the balance; the research is not free then.
    if (account.Cash() != cash - price) throw std::runtime_error("The research could not be paid");
    // Reached only after the payment is confirmed, so every earlier throw leaves the token idle.
    token.StartUpgrade();
    OnNewUpdateStart.InvokeCatching();
}

TokensManagement::Token& TokensManagement::Find(std::string_view code_name) const {
    auto found = indexByName.find(code_name);
    if (found == indexByName.end()) throw std::out_of_range("No research token for upgrade " + std::string(code_name));
    // Tokens is mutable, which lets this const lookup serve both the queries and StartUpgrade,
    // which changes the token.
    return Tokens[found->second];
}

std::int64_t TokensManagement::GetTimestampForUpgrade(std::string_view code_name) const {
    return Find(code_name).GetTimestamp();
}

std::int32_t TokensManagement::GetTokenLvl(std::string_view code_name) const {
    return Find(code_name).GetTokenLvl();
}

std::int32_t TokensManagement::GetMultiplierForUpgrade(std::string_view code_name) const {
    // Level 0 gives 1 and level 3 gives 1 << 3 = 8.
    return Find(code_name).GetMultiplier();
}

float TokensManagement::GetCostForToken(std::string_view code_name) const {
    return Find(code_name).GetCost();
}

float TokensManagement::GetCostForToken(std::string_view code_name, std::int32_t level) const {
    return Find(code_name).GetCost(level);
}

std::int32_t TokensManagement::GetFullUpdateTime(std::string_view name) const {
    return Find(name).GetFullUpgradeTime();
}

std::int32_t TokensManagement::GetFullUpdateTime(std::string_view name, std::int32_t id) const {
    // id is the level being reached, whereas GetCostForToken takes the level being left: a token
    // at level 0 is priced with 0 and timed with 1.
    return Find(name).GetFullUpgradeTime(id);
}

void TokensManagement::SkipToken() {
    if (actualUpgraded) Complete(*actualUpgraded);
}

void TokensManagement::SkipToken(std::int64_t newTimestamp) {
    // Only moves the end; the level is granted by a later CheckUpgrades, which also cuts the end
    // to the full duration from then.
    if (actualUpgraded) actualUpgraded->UpdateTimestamp(newTimestamp);
}

} // namespace Quorlan::Tapstride::Tokens
