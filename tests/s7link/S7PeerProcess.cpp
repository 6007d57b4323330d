/*
 * Runs the node-snap7 S7 server script as a child of the test and reports clearly why it cannot
 * run when it cannot. The constructor first checks for node and for npm's compiled module, and
 * only then spawns. The child's stdin, stdout and stderr are pipes, and it counts as ready once
 * its stdout starts with a "ready" line. After that, tests send one-line commands on stdin and
 * read one-line answers from stdout through Ask. The same file also picks free loopback ports and
 * builds a listener whose accept queue is deliberately full.
 */
#include "S7PeerProcess.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace s7link::testing {

// The kernel picks an unused port for the bind to port 0, and getsockname reads it back. The port
// is free only at that moment, which is why the peer retries a start that lost it.
int FreeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

JammedListener::JammedListener(int port)
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t length = sizeof address;
    // A backlog of 0 queues one connection; while it waits unaccepted, new SYNs are dropped.
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listenFd_, 0) != 0
        || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    // Reading the port back after the bind makes a requested port 0 yield the kernel's choice.
    port_ = ntohs(address.sin_port);
    // The queue is full once a connection of ours has completed in it.
    for (int i = 0; i < 2; ++i) {
        // The sockets are non-blocking so connect returns at once instead of waiting on a queue
        // that never accepts.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        fillers_.push_back(fd);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // The first socket becomes writable when its handshake completes. ready_ is set only if that
    // happens within 10 s; every early return leaves it false.
    pollfd first { fillers_[0], POLLOUT, 0 };
    ready_ = ::poll(&first, 1, 10000) == 1 && (first.revents & POLLOUT) != 0;
}

JammedListener::~JammedListener()
{
    for (const int fd : fillers_) {
        ::close(fd);
    }
    if (listenFd_ >= 0) {
        ::close(listenFd_);
    }
}

// The values fill Node, Modules, Script and Log in that member order.
S7PeerBuild ConfiguredS7Peer()
{
    return { WB_NODE, WB_S7PEER_MODULES, WB_S7PEER_SCRIPT, WB_S7PEER_LOG };
}

namespace {

// The file npm's build of node-snap7 ends with; the build rule looks for the same.
std::string PeerModule(const S7PeerBuild& build)
{
    return build.Modules + "/node-snap7/build/Release/node_snap7.node";
}

// The log's last lines (npm's last words are its reason), or why there is none.
std::string AboutLog(const std::string& log)
{
    std::ifstream in(log);
    if (!in) {
        return "npm wrote no log of building it (" + log
            + "): the build did not run npm, as node or npm was not found when it was configured";
    }
    std::deque<std::string> last;
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        last.push_back(line);
        if (last.size() > 5) {
            last.pop_front();
        }
    }
    std::string text = "npm's log of building it, " + log + ", ends:";
    for (const auto& line : last) {
        text += "\n    " + line;
    }
    return text;
}

// A normal exit gives its code, and a kill gives the signal number. Anything else falls back to
// the raw wait status.
std::string EndStatus(int status)
{
    if (WIFEXITED(status)) {
        return "status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "signal " + std::to_string(WTERMSIG(status));
    }
    return "status " + std::to_string(status);
}

// Negative descriptors are skipped, so pipe ends that were never opened (still -1) can be passed
// here.
void CloseAll(std::initializer_list<int> fds)
{
    for (const int fd : fds) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

} // namespace

// The checks run in order: no node, then an unreadable module, each setting problem_ without
// spawning anything. Start runs at most three times, and only again after the server said
// "failed". On success, problem_ is cleared of the earlier attempts' messages.
S7PeerProcess::S7PeerProcess(const S7PeerBuild& build)
{
    // A peer that cannot run is said at once, with its reason, rather than waited for.
    if (build.Node.empty()) {
        problem_ = "the S7 test peer cannot run: node was not found when the build was configured "
                   "(scripts/install-deps.sh installs nodejs and npm; configure the build again then)";
        return;
    }
    if (::access(PeerModule(build).c_str(), R_OK) != 0) {
        problem_ = "the S7 test peer (node-snap7) is not built: " + PeerModule(build) + " is missing; "
            + AboutLog(build.Log);
        return;
    }
    // The server may lose a race for the port with another test; try a few.
    bool retry = true;
    for (int attempt = 0; attempt < 3 && retry; ++attempt) {
        if (Start(build, retry)) {
            ready_ = true;
            problem_.clear();
            return;
        }
    }
}

bool S7PeerProcess::Start(const S7PeerBuild& build, bool& retry)
{
    retry = false;
    // Starting each end at -1 lets CloseAll handle a pipe2 that fails partway. With O_CLOEXEC, the
    // parent's ends do not leak into the child, while the dup2 copies onto 0, 1 and 2 do not carry
    // the flag.
    int toChild[2] = { -1, -1 };
    int fromChild[2] = { -1, -1 };
    int errors[2] = { -1, -1 };
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0
        || ::pipe2(errors, O_CLOEXEC) != 0) {
        CloseAll({ toChild[0], toChild[1], fromChild[0], fromChild[1], errors[0], errors[1] });
        problem_ = "the S7 test peer cannot start: no pipes";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    // NODE_PATH lets the script's require find node-snap7 in the built node_modules folder.
    env.push_back("NODE_PATH=" + build.Modules);
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    // Every attempt takes a fresh port, so a retry after "failed" does not reuse the one that was
    // taken.
    port_ = FreeLoopbackPort();
    const std::string port = std::to_string(port_);
    const char* argv[] = { build.Node.c_str(), build.Script.c_str(), port.c_str(), nullptr };
    const int spawned
        = ::posix_spawn(&pid_, build.Node.c_str(), &actions, nullptr, const_cast<char**>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Only the child keeps its ends, so its end closes the pipes it writes to.
    CloseAll({ toChild[0], fromChild[1], errors[1] });
    // On a failed spawn, pid_ goes back to -1 so Pause, Resume and the destructor leave it alone.
    if (spawned != 0) {
        pid_ = -1;
        CloseAll({ toChild[1], fromChild[0], errors[0] });
        problem_ = "the S7 test peer cannot start " + build.Node + ": " + std::strerror(spawned);
        return false;
    }

    std::string out;
    std::string err;
    bool outOpen = true;
    bool errOpen = true;
    // The loop waits until stdout closes, a whole line arrives, or 20 s pass, polling every 100
    // ms. Stderr is read as well so the child never blocks on a full pipe. Past 4000 bytes it is
    // still drained but no longer kept. An fd of -1 makes poll ignore that slot once stderr has
    // closed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (outOpen && out.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p[] = { { fromChild[0], POLLIN, 0 }, { errOpen ? errors[0] : -1, POLLIN, 0 } };
        if (::poll(p, 2, 100) <= 0) {
            continue;
        }
        char chunk[256];
        // Any event counts here, including a hang-up, and a read of 0 bytes marks end of file.
        if (p[0].revents != 0) {
            const ssize_t n = ::read(fromChild[0], chunk, sizeof chunk);
            if (n <= 0) {
                outOpen = false;
            } else {
                out.append(chunk, static_cast<std::size_t>(n));
            }
        }
        if (errOpen && p[1].revents != 0) {
            const ssize_t n = ::read(errors[0], chunk, sizeof chunk);
            if (n <= 0) {
                errOpen = false;
            } else if (err.size() < 4000) {
                err.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }
    // The pipe ends are kept for Ask and for the destructor.
    if (out.rfind("ready\n", 0) == 0) {
        stderrFd_ = errors[0];
        stdoutFd_ = fromChild[0];
        stdinFd_ = toChild[1];
        return true;
    }

    int status = 0;
    // A child whose stdout is still open may still be running, so it is killed. waitpid then reaps
    // the child in either case.
    if (outOpen) {
        ::kill(pid_, SIGKILL);
    }
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    if (errOpen) {
        // What the child wrote before it ended is all in the pipe now.
        char chunk[256];
        ssize_t n = 0;
        ::fcntl(errors[0], F_SETFL, O_NONBLOCK);
        while (err.size() < 4000 && (n = ::read(errors[0], chunk, sizeof chunk)) > 0) {
            err.append(chunk, static_cast<std::size_t>(n));
        }
    }
    CloseAll({ toChild[1], fromChild[0], errors[0] });

    // Only exactly "failed\n" allows a retry. For example, a .node file that is not a library
    // makes node exit with 1 and close stdout, which gives "ended with status 1 before it
    // listened", its stderr and the tail of npm's log.
    if (out == "failed\n") {
        problem_ = "the S7 test peer could not listen on 127.0.0.1:" + port;
        retry = true;
    } else if (!outOpen) {
        problem_ = "the S7 test peer (" + build.Node + " " + build.Script + ") ended with "
            + EndStatus(status) + " before it listened";
        problem_ += err.empty() ? std::string(", saying nothing") : ":\n" + err;
        problem_ += "\n" + AboutLog(build.Log);
    } else {
        problem_ = "the S7 test peer said nothing within 20 s";
        problem_ += out.empty() ? std::string() : " but \"" + out + "\"";
        problem_ += err.empty() ? std::string() : ":\n" + err;
    }
    return false;
}

// Both Pause and Resume act only on a started child, as failed starts reset pid_ to -1. waitpid
// with WUNTRACED returns once the stop has taken effect, and paused_ keeps a second Pause from
// sending another SIGSTOP.
void S7PeerProcess::Pause()
{
    // Stopping a process with threads takes a moment; wait until every one of them stands.
    if (pid_ > 0 && !paused_ && ::kill(pid_, SIGSTOP) == 0) {
        int status = 0;
        ::waitpid(pid_, &status, WUNTRACED);
        paused_ = true;
    }
}

void S7PeerProcess::Resume()
{
    if (pid_ > 0 && paused_ && ::kill(pid_, SIGCONT) == 0) {
        int status = 0;
        ::waitpid(pid_, &status, WCONTINUED);
        paused_ = false;
    }
}

bool S7PeerProcess::StopServing()
{
    return Say("stop", "stopped");
}

bool S7PeerProcess::StartServing()
{
    return Say("start", "ready");
}

// An answer of "starts 3" gives 3. A missing or different prefix, or no answer at all, gives -1.
int S7PeerProcess::Starts()
{
    const std::string answer = Ask("starts");
    const std::string prefix = "starts ";
    if (answer.rfind(prefix, 0) != 0) {
        return -1;
    }
    return std::atoi(answer.c_str() + prefix.size());
}

bool S7PeerProcess::Say(const std::string& line, const std::string& reply)
{
    return ready_ && Ask(line) == reply;
}

// An empty string comes back when the peer is not ready or the write is short.
std::string S7PeerProcess::Ask(const std::string& line)
{
    if (!ready_) {
        return {};
    }
    const std::string text = line + "\n";
    if (::write(stdinFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return {};
    }
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && out.find('\n') == std::string::npos) {
        pollfd p { stdoutFd_, POLLIN, 0 };
        if (::poll(&p, 1, 100) > 0) {
            char c = 0;
            // Reading one byte at a time never consumes past the newline, so the next answer stays
            // whole in the pipe.
            if (::read(stdoutFd_, &c, 1) != 1) {
                break;
            }
            out += c;
        }
    }
    if (out.empty() || out.back() != '\n') {
        return {};
    }
    out.pop_back();
    return out;
}

S7PeerProcess::~S7PeerProcess()
{
    // A stopped child could never read the end of its input, so it is resumed first.
    Resume();
    if (stdinFd_ >= 0) {
        ::close(stdinFd_); // the server ends when its input closes
    }
    CloseAll({ stdoutFd_, stderrFd_ });
    if (pid_ > 0) {
        // The child gets up to 200 × 10 ms = 2 s to exit on its own before SIGKILL, and it is
        // reaped in either case.
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

} // namespace s7link::testing
