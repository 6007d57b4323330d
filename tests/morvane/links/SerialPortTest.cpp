// The port holds its device alone only while it is open: a line a lost answer reopens must open
// again for a user who is not root, and a pseudo-terminal (a fake PLC's) keeps the exclusive
// flag past a close while its other side stays open.
#include "morvane/links/SerialPort.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// 1 when the device is held alone, 0 when not (root may open it either way, others not).
int Exclusive(const char* path)
{
    const int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == EBUSY ? 1 : -1;
    int exclusive = -1;
    ::ioctl(fd, TIOCGEXCL, &exclusive);
    ::close(fd);
    return exclusive;
}

TEST(SerialPort, HoldsItsDeviceAloneOnlyWhileOpen)
{
    int master = -1;
    int slave = -1;
    char path[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, path, nullptr, nullptr), 0);
    ::close(slave);

    morvane::links::SerialPort port;
    ASSERT_TRUE(port.Open(path, false));
    EXPECT_EQ(Exclusive(path), 1);
    port.Close();
    EXPECT_EQ(Exclusive(path), 0);
    EXPECT_TRUE(port.Open(path, true)); // opened again, as after a lost answer
    EXPECT_EQ(Exclusive(path), 1);
    port.Close();
    ::close(master);
}

} // namespace
