/*
 * Takes an exclusive flock in the constructor without waiting for it, and keeps it through the
 * open descriptor until the destructor closes that.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Quorlan::Tapstride::App {

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("the game is already running with the data folder " + folder.string() +
                         "; close it first (two copies on one folder would each lose the other's progress)") {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // O_CLOEXEC closes the descriptor in a program started through exec, which could otherwise
    // keep the lock held after this object is gone.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make the lock file " + file.string());
    }
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return;
    // Saved before close, which may change errno. The close is needed here because a constructor
    // that throws never reaches the destructor.
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw DataFolderInUse(folder);
    throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock; the file stays, so the next start need not make it again.
    close(descriptor);
}

} // namespace Quorlan::Tapstride::App
