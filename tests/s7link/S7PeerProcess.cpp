#include "S7PeerProcess.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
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

S7PeerProcess::S7PeerProcess()
{
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        problem_ = "no pipes";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    env.push_back(std::string("NODE_PATH=") + WB_S7PEER_MODULES);
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    // The server may lose a race for the port with another test; try a few.
    for (int attempt = 0; attempt < 3 && !ready_; ++attempt) {
        port_ = FreeLoopbackPort();
        const std::string port = std::to_string(port_);
        const char* argv[] = { WB_NODE, WB_S7PEER_SCRIPT, port.c_str(), nullptr };
        if (::posix_spawn(&pid_, WB_NODE, &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0) {
            pid_ = -1;
            problem_ = std::string("cannot start ") + WB_NODE;
            break;
        }
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline && out.find('\n') == std::string::npos) {
            pollfd p { fromChild[0], POLLIN, 0 };
            if (::poll(&p, 1, 100) > 0) {
                char chunk[256];
                const ssize_t n = ::read(fromChild[0], chunk, sizeof chunk);
                if (n <= 0) {
                    break;
                }
                out.append(chunk, static_cast<std::size_t>(n));
            }
        }
        if (out.rfind("ready", 0) == 0) {
            ready_ = true;
            break;
        }
        problem_ = "the S7 server did not start: " + out;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    stdoutFd_ = fromChild[0];
    stdinFd_ = toChild[1];
}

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

bool S7PeerProcess::Say(const std::string& line, const std::string& reply)
{
    if (!ready_) {
        return false;
    }
    const std::string text = line + "\n";
    if (::write(stdinFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        return false;
    }
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && out.find('\n') == std::string::npos) {
        pollfd p { stdoutFd_, POLLIN, 0 };
        if (::poll(&p, 1, 100) > 0) {
            char c = 0;
            if (::read(stdoutFd_, &c, 1) != 1) {
                break;
            }
            out += c;
        }
    }
    return out == reply + "\n";
}

S7PeerProcess::~S7PeerProcess()
{
    Resume();
    if (stdinFd_ >= 0) {
        ::close(stdinFd_); // the server ends when its input closes
    }
    if (stdoutFd_ >= 0) {
        ::close(stdoutFd_);
    }
    if (pid_ > 0) {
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
