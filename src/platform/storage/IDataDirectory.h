#pragma once

#include <filesystem>

namespace Quorlan::Tapstride::Platform {

/// The app's persistent data directory (the database, its backup, the event logs) and the
/// few file operations the game performs on files in it. Relative paths given to the
/// helpers are taken inside Path(); absolute paths are used as they are.
///
/// Failures are exceptions (std::filesystem::filesystem_error), so a failed move or copy
/// of the database can never pass for a successful one.
class IDataDirectory {
public:
    virtual ~IDataDirectory() = default;

    /// The directory itself; it exists once the service has been made.
    [[nodiscard]] virtual const std::filesystem::path& Path() const = 0;

    /// True when a regular file is at `file`.
    [[nodiscard]] virtual bool FileExists(const std::filesystem::path& file) const = 0;

    /// Moves `from` to `to`, replacing a file already at `to`.
    virtual void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    /// Copies `from` to `to`, replacing a file already at `to`.
    virtual void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    /// Deletes `file`; returns false when there was nothing to delete.
    virtual bool DeleteFile(const std::filesystem::path& file) = 0;
};

} // namespace Quorlan::Tapstride::Platform
