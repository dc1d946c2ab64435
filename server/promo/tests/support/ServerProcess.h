#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace promotest {

// tapstride-promo-server run as its own process; it is stopped with SIGTERM and waited for on
// destruction. The constructor returns once the server has said which port it listens on.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return m_port; }
    // Stops the server and returns its exit status.
    int stop();

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace promotest
