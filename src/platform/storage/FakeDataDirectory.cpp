/*
 * Notes each move, copy or delete, then passes it to a real directory object that works on disk.
 * Record runs first and may throw, so a simulated failure ends the call before a file is touched,
 * yet its line stays in the record.
 */
#include "platform/storage/FakeDataDirectory.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Platform {

void FakeDataDirectory::Record(Operation operation, std::string line) {
    operations.push_back(line);
    auto failure = std::find(failures.begin(), failures.end(), operation);
    if (failure == failures.end()) return;
    // A queued failure is used up once: with Move queued twice, two moves throw and the third goes
    // through.
    failures.erase(failure);
    throw fs::filesystem_error("simulated failure: " + line, std::make_error_code(std::errc::no_space_on_device));
}

void FakeDataDirectory::MoveFile(const fs::path& from, const fs::path& to) {
    Record(Operation::Move, "move " + from.string() + " -> " + to.string());
    files.MoveFile(from, to);
}

void FakeDataDirectory::CopyFile(const fs::path& from, const fs::path& to) {
    Record(Operation::Copy, "copy " + from.string() + " -> " + to.string());
    files.CopyFile(from, to);
}

bool FakeDataDirectory::DeleteFile(const fs::path& file) {
    Record(Operation::Delete, "delete " + file.string());
    return files.DeleteFile(file);
}

} // namespace Quorlan::Tapstride::Platform
