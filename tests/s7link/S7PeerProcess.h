#pragma once
// The node-snap7 S7 server as a child process on a free loopback port, for the life of one
// test.

#include <string>
#include <vector>

namespace s7link::testing {

// Where the peer comes from: the node found when the build was configured, the node_modules
// folder npm built node-snap7 into, the server's script and npm's log of that build.
struct S7PeerBuild {
    std::string Node;
    std::string Modules;
    std::string Script;
    std::string Log;
};

// The peer this build made.
S7PeerBuild ConfiguredS7Peer();

class S7PeerProcess {
public:
    explicit S7PeerProcess(const S7PeerBuild& build = ConfiguredS7Peer());
    ~S7PeerProcess();
    S7PeerProcess(const S7PeerProcess&) = delete;
    S7PeerProcess& operator=(const S7PeerProcess&) = delete;

    bool Ready() const { return ready_; }
    int Port() const { return port_; }
    // What went wrong when it is not ready.
    const std::string& Problem() const { return problem_; }

    // The server stops answering (the process is stopped): its connections stay open and
    // requests wait. Resume lets it answer again, the waiting requests first.
    void Pause();
    void Resume();
    // The server closes every connection and stops listening; then listens again on its port.
    // False when it did not say it did.
    bool StopServing();
    bool StartServing();
    // How many PLC starts (cold or warm) it has been asked for; -1 when it does not say.
    int Starts();

private:
    // One start on a fresh port: true once it said "ready"; false with problem_ set, and
    // `retry` when another start may do better (the port was taken meanwhile).
    bool Start(const S7PeerBuild& build, bool& retry);
    bool Say(const std::string& line, const std::string& reply);
    // The server's one-line answer to `line`, without its line end; empty when none came.
    std::string Ask(const std::string& line);

    int pid_ = -1;
    int stdinFd_ = -1;
    int stdoutFd_ = -1;
    int stderrFd_ = -1;
    int port_ = 0;
    bool ready_ = false;
    bool paused_ = false;
    std::string problem_;
};

// A loopback port nobody listens on at the moment of asking.
int FreeLoopbackPort();

// A listener on a loopback port whose accept queue is full, as a PLC switched off or unplugged
// looks to a connect: it gets no answer at all.
class JammedListener {
public:
    // On `port`, or on a free one for 0.
    explicit JammedListener(int port = 0);
    ~JammedListener();
    JammedListener(const JammedListener&) = delete;
    JammedListener& operator=(const JammedListener&) = delete;

    bool Ready() const { return ready_; }
    int Port() const { return port_; }

private:
    int listenFd_ = -1;
    std::vector<int> fillers_;
    int port_ = 0;
    bool ready_ = false;
};

} // namespace s7link::testing
