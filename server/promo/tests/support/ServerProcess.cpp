/*
 * Runs the server binary as a child process, learns its port from the first line it prints, and
 * later ends it with SIGTERM. A pipe carries the child's standard output to the constructor, which
 * blocks until that line or end of file arrives.
 */
#include "support/ServerProcess.h"

#include <csignal>
#include <cstring>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace promotest {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> all{PROMO_SERVER_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of all, which is complete by now and must not change before
    // execv.
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    m_pid = fork();
    if (m_pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        // The server's request log would drown the test's own output.
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the exit handlers copied from the test program.
        _exit(127);
    }
    // While the parent held a write end, fgets would never see end of file from a child that died
    // early.
    close(pipeEnds[1]);
    FILE* out = fdopen(pipeEnds[0], "r");
    char line[256] = {};
    const bool said = out && std::fgets(line, sizeof line, out);
    if (out) {
        std::fclose(out);
    }
    // The port follows the last colon, so earlier colons in the line do no harm.
    const char* colon = said ? std::strrchr(line, ':') : nullptr;
    if (!colon || std::sscanf(colon + 1, "%d", &m_port) != 1) {
        // A throwing constructor runs no destructor, so the child is ended and reaped here.
        stop();
        throw std::runtime_error("the server did not start");
    }
}

ServerProcess::~ServerProcess()
{
    stop();
}

int ServerProcess::stop()
{
    // Also covers a failed fork: kill with -1 would signal every process it may reach.
    if (m_pid <= 0) {
        return -1;
    }
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace promotest
