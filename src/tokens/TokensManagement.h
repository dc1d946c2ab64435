#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "persistence/TokenDataPack.h"

namespace Quorlan::Tapstride::Tokens {

/// Timed research on the shop upgrades. Every upgrade of the catalogue has one token with a level from 0
/// to 5; each level doubles that upgrade's income. Raising a level costs cash and takes real time. Only
/// one research runs at a time, and its end is a Unix time, so it keeps running while the app is closed
/// and completes in the first CheckUpgrades after the next start.
///
/// One per game session: created on the first Instance() (one token per upgrade, then the saved `tokens` rows),
/// after the upgrade manager. Events are raised synchronously on the main thread.
class TokensManagement {
public:
    static constexpr std::int32_t MaxLevel = 5;

    /// The research state of one upgrade.
    class Token {
    public:
        /// Level 0, no research running; `id` is the upgrade's index in catalogue order.
        Token(std::string upgradeName, std::int32_t id);

        /// Completes a level: level + 1, no research running, income recalculated. Raises std::logic_error
        /// "Max Level = 5" at the last level.
        void NextToken();
        [[nodiscard]] SQL::TokenDataPack ToDataPack() const;
        /// Takes level and end time from a saved row of the same upgrade. A level outside 0 to 5 is held to
        /// that range, and a research running at the last level is dropped, each with an error line.
        void LoadDataPack(const SQL::TokenDataPack& pack);

        /// The price of starting the research at the current level: GetCost(level).
        [[nodiscard]] float GetCost() const;
        /// (C + 30000) × 3 × (level + 1), C the upgrade's base cost.
        [[nodiscard]] float GetCost(std::int32_t level) const;
        [[nodiscard]] std::int32_t GetTokenLvl() const { return TokenLvl; }
        /// Unix seconds at which the running research ends; 0 when none runs.
        [[nodiscard]] std::int64_t GetTimestamp() const { return TimestampEnd; }
        /// Seconds the next level's research takes.
        [[nodiscard]] std::int32_t GetFullUpgradeTime() const;
        /// Seconds the research of level `id` takes: (1800 + 900 × index) × 2^(id - 1).
        [[nodiscard]] std::int32_t GetFullUpgradeTime(std::int32_t id) const;
        /// 2^level: the factor on all income of the upgrade.
        [[nodiscard]] std::int32_t GetMultiplier() const;
        /// Starts the next level's research from now (the manager has checked and charged).
        void StartUpgrade();
        [[nodiscard]] bool IsUpgraded() const { return TimestampEnd != 0; }
        void UpdateTimestamp(std::int64_t newTimestamp) { TimestampEnd = newTimestamp; }

        [[nodiscard]] const std::string& GetUpgradeName() const { return UpgradeName; }
        [[nodiscard]] std::int32_t GetId() const { return Id; }

    private:
        std::string UpgradeName;
        std::int32_t TokenLvl = 0;
        std::int64_t TimestampEnd = 0;
        std::int32_t Id = 0;
    };

    using NewUpdateStart = Engine::Event<>;
    using UpdateCompleted = Engine::Event<>;

    /// Creates the manager on first use (the upgrade manager too, if it is not there yet). Throws, and is
    /// not created, when the `tokens` table cannot be read.
    [[nodiscard]] static TokensManagement& Instance();
    /// Forgets the manager, so that the next Instance() builds and loads the tokens anew (tests, and a
    /// relaunch within one process).
    static void ResetInstance();

    TokensManagement(const TokensManagement&) = delete;
    TokensManagement& operator=(const TokensManagement&) = delete;
    ~TokensManagement();

    /// A research started.
    NewUpdateStart OnNewUpdateStart;
    /// A research level completed, by time or by a skip.
    UpdateCompleted OnUpdateCompleted;

    /// One idle token at level 0 per catalogue entry, in catalogue order.
    void InitEmptyTokens();
    /// Takes level and end time of every saved row whose upgrade is in the catalogue; a row of an upgrade
    /// that no longer exists is skipped with an error line.
    void LoadTokens();
    /// Writes every token to the `tokens` table; errors of the table propagate.
    void SaveTokens();

    /// Completes the running research once its end has come. Called every frame while the main scene runs.
    void CheckUpgrades();
    [[nodiscard]] bool IsAnyUpgraded() const;
    /// The code name of the running research; std::logic_error when none runs.
    [[nodiscard]] const std::string& GetActualUpgrade() const;
    /// The token being watched for completion (picked up by CheckUpgrades), or null.
    [[nodiscard]] Token* ActualUpgraded() const { return actualUpgraded; }

    /// Pays GetCostForToken(code_name) through the player account and starts the next level's research.
    /// Raises std::logic_error while a research runs or at the last level, std::runtime_error "Not enough
    /// cash" when the account cannot pay; nothing changes then.
    void StartUpgrade(std::string_view code_name);

    /// The per-token queries raise std::out_of_range for a code name that has no token.
    [[nodiscard]] std::int64_t GetTimestampForUpgrade(std::string_view code_name) const;
    [[nodiscard]] std::int32_t GetTokenLvl(std::string_view code_name) const;
    /// 1 before any research, 2^level after.
    [[nodiscard]] std::int32_t GetMultiplierForUpgrade(std::string_view code_name) const;
    /// The price at the token's current level, and for a given level value.
    [[nodiscard]] float GetCostForToken(std::string_view code_name) const;
    [[nodiscard]] float GetCostForToken(std::string_view code_name, std::int32_t level) const;
    /// The duration in seconds of the next level's research, and of level `id`.
    [[nodiscard]] std::int32_t GetFullUpdateTime(std::string_view name) const;
    [[nodiscard]] std::int32_t GetFullUpdateTime(std::string_view name, std::int32_t id) const;

    /// Completes the watched research at once; nothing when none is watched.
    void SkipToken();
    /// Moves the end of the watched research; nothing when none is watched.
    void SkipToken(std::int64_t newTimestamp);

private:
    TokensManagement();

    [[nodiscard]] Token& Find(std::string_view code_name) const;
    void Complete(Token& token);
    /// A running research never has more left than its whole duration.
    static void HoldToFullDuration(Token& token, std::int64_t now);

    /// In catalogue order; built once by InitEmptyTokens, so pointers into it stay valid until then.
    mutable std::vector<Token> Tokens;
    std::map<std::string, std::size_t, std::less<>> indexByName;
    Token* actualUpgraded = nullptr;
};

} // namespace Quorlan::Tapstride::Tokens
