// A read that no write follows (a paste) ends its exchange once the program's event loop goes
// idle, so the other program is not kept waiting.

#include "platform/ClipboardXcb.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb on a display number it picks itself.
class XvfbServer {
public:
    // Starts Xvfb with -displayfd, so the server picks a free display and writes its number and a
    // newline to the pipe; if any step fails, Display_ stays empty.
    XvfbServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        Pid_ = fork();
        // In the child: stderr goes to /dev/null, and exit code 127 marks an exec that failed.
        if (Pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "320x240x24",
                static_cast<char*>(nullptr));
            _exit(127);
        }
        // Closing the parent's write end lets read return EOF if the child exits without writing.
        close(fds[1]);
        std::string number;
        char c = 0;
        pollfd ready { fds[0], POLLIN, 0 };
        // Each poll waits up to 10 s for the next byte, and the loop stops at a newline, a timeout
        // or EOF; for example, "1\n" gives ":1".
        while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            Display_ = ":" + number;
    }
    ~XvfbServer()
    {
        // Pid_ stays -1 when pipe or fork failed, so only a started child is killed and reaped.
        if (Pid_ > 0) {
            kill(Pid_, SIGTERM);
            waitpid(Pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return Display_; }

private:
    pid_t Pid_ = -1;
    std::string Display_;
};

TEST(ClipboardXcbIdle, GoingIdleEndsAnExchangeThatOnlyRead)
{
    XvfbServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    platform::ClipboardXcbOptions patient;
    patient.LockTimeoutMs = 500;
    auto pasting = platform::ClipboardXcb::Connect(server.Display(), patient);
    auto other = platform::ClipboardXcb::Connect(server.Display(), patient);
    ASSERT_TRUE(pasting && other);

    // The paste reads an empty clipboard; then a 20 ms run of the event loop lets it go idle.
    EXPECT_EQ(pasting->ReadText(), std::nullopt);
    QEventLoop idle;
    QTimer::singleShot(20, &idle, &QEventLoop::quit);
    idle.exec();

    const auto start = Clock::now();
    EXPECT_TRUE(other->WriteText("E/S"));
    // The 490 ms bound is under LockTimeoutMs (500), so a write that waited out the timeout fails
    // here.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(490));
}

} // namespace
