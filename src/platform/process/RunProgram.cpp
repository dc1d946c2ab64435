/*
 * Resolves a program name to an executable path, spawns it directly with a prepared argument
 * vector and blocks until it ends. An empty result means there is no exit status to report, which
 * keeps that case apart from a program that ran and returned non-zero.
 */
#include "platform/process/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace Quorlan::Tapstride::Platform {

std::string FindOnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string{};
    const char* path = std::getenv("PATH");
    // Only an unset PATH gets the default folders; one that is set but empty finds nothing.
    std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!folders.empty()) {
        std::size_t end = folders.find(':');
        std::string_view folder = folders.substr(0, end);
        // "/a:/b" yields "/a", then "/b": with no colon left, substr takes the whole rest and this
        // line ends the loop.
        folders = end == std::string_view::npos ? std::string_view{} : folders.substr(end + 1);
        // An empty element, as in "/a::/b", is skipped and not taken as the current directory.
        if (folder.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

std::optional<int> RunProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    const std::string program = FindOnPath(arguments.front());
    if (program.empty()) return std::nullopt;
    std::vector<char*> argv;
    // The pointers borrow from arguments, which outlives the spawn.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) return std::nullopt;

    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace Quorlan::Tapstride::Platform
