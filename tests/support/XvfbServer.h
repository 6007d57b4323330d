#pragma once
// An Xvfb on a display number it picks itself, for tests that need a real X display. Display()
// is empty when the server could not be started.

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class XvfbServer {
public:
    // `screen`: width x height x depth of its one screen.
    explicit XvfbServer(const char* screen = "320x240x24")
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        Pid_ = fork();
        if (Pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", screen,
                static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        pollfd ready { fds[0], POLLIN, 0 };
        while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            Display_ = ":" + number;
    }
    ~XvfbServer()
    {
        if (Pid_ > 0) {
            kill(Pid_, SIGTERM);
            waitpid(Pid_, nullptr, 0);
        }
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& Display() const { return Display_; }

private:
    pid_t Pid_ = -1;
    std::string Display_;
};

} // namespace testsupport
