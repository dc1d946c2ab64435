#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/DesktopDataDirectory.h"
#include "platform/storage/IDataDirectory.h"

namespace Quorlan::Tapstride::Platform {

/// A data directory for tests: real files in the given folder (so the database and the event
/// logs work as in the game), a record of the file operations asked for, and the means to
/// make the next operation of a kind fail the way a full or read-only disk would.
class FakeDataDirectory final : public IDataDirectory {
public:
    enum class Operation { Move, Copy, Delete };

    explicit FakeDataDirectory(const std::filesystem::path& folder) : files(folder) {}

    [[nodiscard]] const std::filesystem::path& Path() const override { return files.Path(); }
    [[nodiscard]] bool FileExists(const std::filesystem::path& file) const override { return files.FileExists(file); }
    void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool DeleteFile(const std::filesystem::path& file) override;

    /// The next call of `operation` throws std::filesystem::filesystem_error and changes nothing.
    void FailNext(Operation operation) { failures.push_back(operation); }

    /// One line per operation, in order: "move A -> B", "copy A -> B", "delete A" (paths as given).
    [[nodiscard]] const std::vector<std::string>& Operations() const { return operations; }

private:
    void Record(Operation operation, std::string line);

    DesktopDataDirectory files;
    std::vector<Operation> failures;
    std::vector<std::string> operations;
};

} // namespace Quorlan::Tapstride::Platform
