/*
 * Writes the content to a side file, flushes it to disk, then renames it over the target. Without
 * the flush before the rename, a crash could leave the target's name on data that never reached
 * the disk.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Platform {

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

} // namespace

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    fs::path partial = path;
    // Kept beside the target because rename cannot cross file systems.
    partial += ".partial";
    int file = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) Fail("cannot create file", partial, errno);
    std::size_t written = 0;
    while (written < content.size()) {
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
        // other 6 from offset 4.
        ssize_t step = write(file, content.data() + written, content.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            // Saved first, because close and unlink may overwrite errno.
            int error = errno;
            close(file);
            unlink(partial.c_str());
            Fail("cannot write file", partial, error);
        }
        written += static_cast<std::size_t>(step);
    }
    if (fsync(file) != 0 || close(file) != 0) {
        int error = errno;
        unlink(partial.c_str());
        Fail("cannot write file", partial, error);
    }
    if (rename(partial.c_str(), path.c_str()) != 0) {
        int error = errno;
        unlink(partial.c_str());
        Fail("cannot replace file", path, error);
    }
}

} // namespace Quorlan::Tapstride::Platform
