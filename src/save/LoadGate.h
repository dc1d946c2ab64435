#pragma once

#include <string>

namespace Quorlan::Tapstride::Save {

/// Whether this run may write its state over the save on disk.
///
/// A save writes every table from what is in memory, so a save that follows a failed load would write
/// defaults (or a mix of defaults and whatever did load) over the player's progress, and the backup after
/// it. The start-up hook therefore closes the gate while it loads and opens it only once everything has
/// loaded; after a failure it stays closed for the rest of the run and remembers why.
///
/// A session where the start-up hook never ran (a test building components on its own database) keeps the
/// gate open. Main thread only.
class LoadGate {
public:
    LoadGate() = delete;

    /// The start-up hook begins: saves are refused until Loaded().
    static void Loading();
    static void Loaded();
    /// The load failed for `reason`; saves stay refused.
    static void Failed(std::string reason);

    [[nodiscard]] static bool SavesAllowed();
    /// Why the load failed; empty unless it did.
    [[nodiscard]] static const std::string& Failure();
    /// Back to a session where no load was attempted (a relaunch in tests).
    static void Reset();
};

} // namespace Quorlan::Tapstride::Save
