#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Quorlan::Tapstride::Save {

/// Keeps the one-save-old copy of the game database.
///
/// Before a save writes, the main thread takes an image of the database as the previous save left it (a
/// memory copy of its pages, see SQLConnection::FileImage); once the save has committed, a worker writes that
/// image to the disk: beside the old copy ("<backup>.partial"), flushed, renamed over the old copy, the
/// directory flushed. At every instant the backup path holds either the old complete copy or the new one,
/// never a torn file and never nothing; a process killed while the worker writes leaves the old copy. Only
/// the very first copy (no backup on disk yet) is written before the save, so that no save is ever without
/// one.
///
/// An image whose content equals the copy last written is not written again. A copy that cannot be written
/// does not stop the save: it is logged (once for the life of this object) and tried again at the next save.
///
/// Made and used on the main thread; going away waits for a copy still being written.
class SaveGuardBackup {
public:
    explicit SaveGuardBackup(std::filesystem::path backup);
    ~SaveGuardBackup();
    SaveGuardBackup(const SaveGuardBackup&) = delete;
    SaveGuardBackup& operator=(const SaveGuardBackup&) = delete;

    /// Hands `image` (the whole database file) to be written as the backup, after any copy still in flight.
    void Keep(std::vector<unsigned char> image);
    /// True when a copy is on disk (this or an earlier run's).
    [[nodiscard]] bool HasCopy() const;
    /// Reports a copy that could not even be taken, as a failed write is reported.
    void Failed(const std::string& why);
    /// Waits until no copy is being written.
    void Finish();

    [[nodiscard]] const std::filesystem::path& Path() const { return backup; }

    /// Writes `image` to `backup` as described, on the calling thread. Raises std::filesystem::filesystem_error
    /// naming the file when it cannot; the old backup then stays as it was.
    static void WriteImage(const std::vector<unsigned char>& image, const std::filesystem::path& backup);

    /// Where the copy is built before it replaces the backup.
    [[nodiscard]] static std::filesystem::path PartialPath(const std::filesystem::path& backup);

    /// A digest of a database image that leaves out the header fields SQLite changes at every commit (the
    /// change counter and the version-valid-for number), so two images of the same content compare equal.
    [[nodiscard]] static std::uint64_t ContentDigest(const std::vector<unsigned char>& image);

private:
    void Write(const std::vector<unsigned char>& image, std::uint64_t digest);

    std::filesystem::path backup;
    std::thread worker;
    // Written by the worker, read on the main thread only after joining it.
    std::optional<std::uint64_t> writtenDigest;
    std::atomic<bool> failureLogged{false};
};

} // namespace Quorlan::Tapstride::Save
