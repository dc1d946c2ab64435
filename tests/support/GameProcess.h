#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace Quorlan::Tapstride::Testing {

/// A copy of the game's executable running in a child process, as a player or a script starts it, with its
/// standard output and error in a file. One still running when this goes is killed.
class GameProcess {
public:
    /// `arguments` follow the program's name; `fileSizeLimit` in bytes, as `ulimit -f` sets it, 0 for none.
    GameProcess(const std::filesystem::path& executable, const std::vector<std::string>& arguments,
                const std::filesystem::path& output, rlim_t fileSizeLimit = 0) {
        // Everything the child needs is made before the fork: after it, only calls safe in a forked child.
        const std::string program = executable.string();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const std::string outputText = output.string();
        pid = fork();
        if (pid == 0) {
            const int out = open(outputText.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            if (fileSizeLimit > 0) {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    ~GameProcess() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// What a logout does: the game is asked to end, saves and quits.
    void Terminate() const { kill(pid, SIGTERM); }
    /// What a crash or the phone's task killer does: no chance to save.
    void Kill() const { kill(pid, SIGKILL); }
    /// The exit status, or -signal when a signal ended it; the game is killed after `limit`.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t pid = -1;
};

} // namespace Quorlan::Tapstride::Testing
