#pragma once
// The node-snap7 S7 server as a child process on a free loopback port, for the life of one
// test.

#include <string>

namespace s7link::testing {

class S7PeerProcess {
public:
    S7PeerProcess();
    ~S7PeerProcess();
    S7PeerProcess(const S7PeerProcess&) = delete;
    S7PeerProcess& operator=(const S7PeerProcess&) = delete;

    bool Ready() const { return ready_; }
    int Port() const { return port_; }
    // What went wrong when it is not ready.
    const std::string& Problem() const { return problem_; }

private:
    int pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
    bool ready_ = false;
    std::string problem_;
};

// A loopback port nobody listens on at the moment of asking.
int FreeLoopbackPort();

} // namespace s7link::testing
