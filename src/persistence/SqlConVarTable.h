#pragma once

#include "config/ConVarTable.h"

namespace Quorlan::Tapstride::SQL {
class SQLConnection;
}

namespace Quorlan::Tapstride::Config {

/// The `settings` table of a game database.
class SqlConVarTable final : public ConVarTable {
public:
    /// The process's database, SQLConnection::Instance(), reached only when a row is read
    /// or written (so the registry can be filled with defaults before the file is opened).
    SqlConVarTable() = default;
    /// A database of one's own (tests, tools); it must outlive this table.
    explicit SqlConVarTable(SQL::SQLConnection& ownDatabase) : connection(&ownDatabase) {}

    std::vector<Row> GetConVars() override;
    void WriteConVars(const std::vector<ConVar*>& conVars) override;

private:
    SQL::SQLConnection& Connection();

    SQL::SQLConnection* connection = nullptr; // not owned; null for the process's database
};

} // namespace Quorlan::Tapstride::Config
