#pragma once

namespace Quorlan::Tapstride::SQL {

class Database;

/// A transaction scope that rolls back unless committed.
///
/// Scopes nest: the outermost one begins a real transaction (BEGIN IMMEDIATE, so a lock held
/// by someone else fails here rather than half-way through the writes), and a scope opened
/// while another is open on the same connection becomes a savepoint inside it. Committing a
/// nested scope only keeps its work within the enclosing one; nothing reaches the file until
/// the outermost scope commits. This lets one save write every table in one transaction while
/// each table writer still guards its own rows.
///
/// Scopes end in the reverse order of their opening.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    /// Rolls back what this scope did, unless it was committed. Never throws.
    ~Transaction();

    /// Keeps this scope's work; raises when SQLite refuses, and the scope then still rolls back.
    void Commit();

    [[nodiscard]] bool IsOutermost() const { return level == 1; }

private:
    void Rollback() noexcept;

    Database* database;
    int level;
    bool open = true;
};

} // namespace Quorlan::Tapstride::SQL
