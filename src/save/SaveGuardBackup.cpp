/*
 * Replaces the backup file with a database image in such a way that the old copy stays until the
 * new one is complete. Keep skips an image whose digest was the last written; otherwise Write runs
 * on a worker thread, or on the caller's when no copy exists. WriteImage fills and flushes a
 * partial file, then renames it over the backup. Keep, Finish and the destructor join the worker,
 * so writes never overlap.
 */
#include "save/SaveGuardBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "persistence/DatabaseCompanions.h"

namespace Quorlan::Tapstride::Save {

namespace {
namespace fs = std::filesystem;

[[noreturn]] void FailFile(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

/// A descriptor that is closed when it goes.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0) : descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (descriptor < 0) FailFile("cannot open", path, errno);
    }
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void Sync(const fs::path& path) const {
        if (fsync(descriptor) != 0) FailFile("cannot flush", path, errno);
    }
    /// Closing is where some file systems report a write that did not make it.
    void Close(const fs::path& path) {
        const int result = close(descriptor);
        // Cleared before the result is checked, so that the destructor does not close the same
        // number again when this throws.
        descriptor = -1;
        if (result != 0) FailFile("cannot finish", path, errno);
    }
    [[nodiscard]] int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

void WriteAll(const OpenFile& file, const std::vector<unsigned char>& bytes, const fs::path& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One call may take fewer bytes than asked: if 4096 of 10000 are accepted, the next starts
        // at offset 4096 with 5904 left.
        const ssize_t result = write(file.Descriptor(), bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) continue;
            FailFile("cannot write", path, errno);
        }
        written += static_cast<std::size_t>(result);
    }
}

/// What an interrupted earlier attempt may have left: the partial copy (and a journal beside it).
void RemoveLeftovers(const fs::path& partial) {
    // Errors are dropped here; a partial file that could not be removed makes the O_EXCL open in
    // WriteImage fail instead.
    std::error_code ignored;
    fs::remove(partial, ignored);
    for (std::string_view suffix : SQL::DatabaseCompanions::Suffixes)
        fs::remove(SQL::DatabaseCompanions::Of(partial, suffix), ignored);
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}
} // namespace

SaveGuardBackup::SaveGuardBackup(fs::path backupPath) : backup(std::move(backupPath)) {}

SaveGuardBackup::~SaveGuardBackup() {
    Finish();
}

void SaveGuardBackup::Finish() {
    if (worker.joinable()) worker.join();
}

bool SaveGuardBackup::HasCopy() const {
    return IsFile(backup);
}

void SaveGuardBackup::Keep(std::vector<unsigned char> image) {
    // The worker sets writtenDigest, and assigning to a thread that is still joinable would
    // terminate the process, so the earlier write is joined first.
    Finish();
    const std::uint64_t digest = ContentDigest(image);
    // The file is checked as well as the digest, so a backup that has been deleted is written
    // again even for an unchanged image.
    if (writtenDigest == digest && IsFile(backup)) return;
    if (!IsFile(backup)) {
        // No copy at all yet: this one is written before the save goes on.
        Write(image, digest);
        return;
    }
    // The thread owns the moved bytes, and the destructor's join keeps this valid while it runs.
    worker = std::thread([this, bytes = std::move(image), digest] { Write(bytes, digest); });
}

void SaveGuardBackup::Write(const std::vector<unsigned char>& image, std::uint64_t digest) {
    try {
        WriteImage(image, backup);
        // Set only once WriteImage has returned, so the same image is tried again after a failure.
        writtenDigest = digest;
    } catch (const std::exception& error) {
        Failed(error.what());
    }
}

void SaveGuardBackup::Failed(const std::string& why) {
    // The save guard can report a failed read while the worker reports a failed write; the
    // exchange lets one of them log.
    if (failureLogged.exchange(true)) return;
    Engine::Log::Error("Keeping the backup of the save failed (the saves go on, and every save tries the backup "
                       "again): " + why);
}

fs::path SaveGuardBackup::PartialPath(const fs::path& backup) {
    fs::path partial = backup;
    partial += ".partial";
    return partial;
}

std::uint64_t SaveGuardBackup::ContentDigest(const std::vector<unsigned char>& image) {
    // FNV-1a; the file change counter (bytes 24-27) and version-valid-for number (92-95) are skipped.
    std::uint64_t digest = 14695981039346656037ull;
    for (std::size_t i = 0; i < image.size(); ++i) {
        // SQLite changes these fields when it commits, so counting them would make images with
        // equal content look different.
        if ((i >= 24 && i < 28) || (i >= 92 && i < 96)) continue;
        digest = (digest ^ image[i]) * 1099511628211ull;
    }
    return digest ^ image.size();
}

void SaveGuardBackup::WriteImage(const std::vector<unsigned char>& image, const fs::path& backup) {
    const fs::path partial = PartialPath(backup);
    RemoveLeftovers(partial);
    try {
        OpenFile file(partial, O_WRONLY | O_CREAT | O_EXCL, 0644);
        WriteAll(file, image, partial);
        // Flushed before the rename, or a crash could leave the backup's name on a file whose
        // bytes never reached the disk.
        file.Sync(partial);
        file.Close(partial);
        if (rename(partial.c_str(), backup.c_str()) != 0) FailFile("cannot replace the backup", backup, errno);
    } catch (...) {
        RemoveLeftovers(partial);
        throw;
    }
    // The rename is only lasting once the directory entry is on the disk too.
    fs::path folder = backup.parent_path();
    // A bare file name has an empty parent path, which cannot be opened, so the current directory
    // is used.
    OpenFile directory(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
    directory.Sync(folder);
}

} // namespace Quorlan::Tapstride::Save
