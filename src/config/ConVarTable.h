#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quorlan::Tapstride::Config {

class ConVar;

/// The database's `settings` table as the registry sees it: rows of (key, stored text).
class ConVarTable {
public:
    using Row = std::pair<std::string, std::string>;

    virtual ~ConVarTable() = default;

    /// Every row, in the table's order.
    virtual std::vector<Row> GetConVars() = 0;
    /// Inserts or updates one row per ConVar (its name, its StoredText()), all or nothing.
    virtual void WriteConVars(const std::vector<ConVar*>& conVars) = 0;
};

} // namespace Quorlan::Tapstride::Config
