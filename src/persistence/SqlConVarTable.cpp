/*
 * Forwards reads and writes of setting rows to a SQLConnection, chosen again on each call: the one
 * given at construction, else the process-wide instance.
 */
#include "persistence/SqlConVarTable.h"

#include "persistence/SQLConnection.h"

namespace Quorlan::Tapstride::Config {

SQL::SQLConnection& SqlConVarTable::Connection() {
    return connection ? *connection : SQL::SQLConnection::Instance();
}

std::vector<ConVarTable::Row> SqlConVarTable::GetConVars() {
    return Connection().GetConVars();
}

void SqlConVarTable::WriteConVars(const std::vector<ConVar*>& conVars) {
    Connection().WriteConVars(conVars);
}

} // namespace Quorlan::Tapstride::Config
