#pragma once

#include <string_view>

namespace Quorlan::Tapstride::SQL {

class Database;

/// How the game's database survives a crash or a power cut, set on every connection it opens.
///
/// A rollback journal that is deleted at commit (no WAL: the save guard copies the main file
/// alone as the backup, so every committed save must live in that one file), and a full sync
/// so that a commit is on the disk before the game carries on.
namespace Durability {
inline constexpr std::string_view JournalModePragma = "PRAGMA journal_mode=DELETE";
inline constexpr std::string_view SynchronousPragma = "PRAGMA synchronous=FULL";

/// Applies both settings; raises when SQLite does not take the journal mode.
void Apply(Database& database);
} // namespace Durability

} // namespace Quorlan::Tapstride::SQL
