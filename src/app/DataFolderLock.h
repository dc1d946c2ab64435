#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Quorlan::Tapstride::App {

/// Another copy of the game holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::filesystem::path& folder);
};

/// One game per data folder: two copies saving into one database each write over the other's progress and
/// remove the other's backup copies. The lock is an exclusive flock on a file in the folder, held for the
/// life of this object; the system drops it when the process ends however it ends, so a crash never leaves
/// a stale lock behind.
class DataFolderLock {
public:
    static constexpr std::string_view FileName = "tapstride.lock";

    /// Raises DataFolderInUse when another process holds the folder, std::system_error when the lock file
    /// cannot be made.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace Quorlan::Tapstride::App
