/*
 * Starts a program through two forks, so that the game is not its parent. The outcome comes back
 * by two routes: the exit status of the intermediate child tells whether the second fork worked,
 * and a pipe carries the errno of a failed exec. The caller is held up until the exec has
 * succeeded or failed, not for the life of the program.
 */
#include "platform/url/DetachedProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Platform {

namespace {

/// Looked up before forking: between fork and exec only async-signal-safe calls are allowed.
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        std::size_t end = folders.find(':');
        std::string_view folder = folders.substr(0, end);
        folders = end == std::string_view::npos ? std::string_view{} : folders.substr(end + 1);
        // Empty entries are skipped, so "/usr/bin::/bin" searches two folders.
        if (folder.empty()) continue;
        fs::path candidate = fs::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

void LogFailure(std::string_view what, const std::string& program, int error) {
    Engine::Log::Error(std::string(what) + " " + program + ": " + std::strerror(error));
}

} // namespace

bool LaunchDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::string program = FindProgram(arguments.front());
    if (program.empty()) {
        LogFailure("cannot find", arguments.front(), ENOENT);
        return false;
    }
    // The pointers refer to the caller's strings, which outlive the call. argv[0] stays the name
    // as given, while execv gets the path that was found.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        LogFailure("cannot start", program, errno);
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        int error = errno;
        close(report[0]);
        close(report[1]);
        LogFailure("cannot start", program, error);
        return false;
    }
    if (child == 0) {
        // The intermediate child exits at once, so the program is adopted by init and reaped
        // there; the game only ever waits for this short-lived process.
        close(report[0]);
        pid_t grandchild = fork();
        // _exit skips the exit handlers and buffered output copied from the game, which would
        // otherwise run or be written a second time.
        if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
        // In a session of its own the program no longer gets signals from the game's terminal,
        // such as Ctrl+C.
        setsid();
        int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, STDIN_FILENO);
        execv(program.c_str(), argv.data());
        int error = errno;
        ssize_t ignored = write(report[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    // The parent's write end must be closed before the read below; while it is open, the read
    // would never see end of file after a successful exec.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    // A whole int means that exec failed; after a successful exec the read gives 0 bytes and
    // control goes on to the status check.
    if (got == static_cast<ssize_t>(sizeof execError)) {
        LogFailure("cannot run", program, execError);
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The intermediate child passes back exit code 1 but no errno, so EAGAIN, a usual reason
        // for fork to fail, is logged.
        LogFailure("cannot start", program, EAGAIN);
        return false;
    }
    return true;
}

} // namespace Quorlan::Tapstride::Platform
