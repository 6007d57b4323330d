#include "morvane/links/SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace morvane::links {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WriteMsPerByte = 20;

int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The settings that matter for PPI, compared after a pseudo-terminal dropped parity.
bool SameExceptParity(const termios& want, const termios& got)
{
    const tcflag_t mask = CSIZE | CSTOPB | CREAD | CLOCAL;
    return (want.c_cflag & mask) == (got.c_cflag & mask) && cfgetospeed(&want) == cfgetospeed(&got)
        && (got.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (got.c_iflag & (IXON | IXOFF)) == 0;
}

} // namespace

std::string SerialPortPath(int portNumber)
{
    if (portNumber < 1 || portNumber > 4) {
        return {};
    }
    return "/dev/ttyS" + std::to_string(portNumber - 1);
}

SerialPort::~SerialPort()
{
    Close();
}

void SerialPort::Close()
{
    if (fd_ >= 0) {
        // A pseudo-terminal keeps the flag past our close while its other side is open, and
        // would refuse our own reopen to a user who is not root.
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);
        fd_ = -1;
    }
    lastCounts_.reset();
}

bool SerialPort::Open(const std::string& path, bool baud19200)
{
    Close();
    if (path.empty()) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // No sharing: a second open of the device is refused while we hold it.
    ::ioctl(fd, TIOCEXCL);
    termios tio {};
    if (::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return false;
    }
    // Raw mode: PPI frames carry 0x0D, 0x11 and 0x13 as plain bytes.
    ::cfmakeraw(&tio);
    const speed_t speed = baud19200 ? B19200 : B9600;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARODD | CRTSCTS);
    tio.c_cflag |= CS8 | PARENB | CREAD | CLOCAL;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_iflag |= INPCK;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        // A pseudo-terminal has no parity: the call reports EINVAL although the rest was
        // applied. Go on when everything but parity took.
        termios got {};
        if (errno != EINVAL || ::tcgetattr(fd, &got) != 0 || !SameExceptParity(tio, got)) {
            ::close(fd);
            return false;
        }
    }
    ::tcflush(fd, TCIOFLUSH);
    // DTR and RTS held on; devices without modem lines refuse, which is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIS, &lines);
    fd_ = fd;
    lastCounts_ = ReadCounts();
    return true;
}

SerialPort::Transfer SerialPort::Write(std::span<const std::uint8_t> bytes)
{
    Transfer result;
    if (fd_ < 0) {
        return result;
    }
    const auto deadline
        = Clock::now() + std::chrono::milliseconds(WriteMsPerByte * static_cast<int>(bytes.size()));
    while (result.Count < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + result.Count, bytes.size() - result.Count);
        if (n > 0) {
            result.Count += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return result;
        }
        const int left = MsLeft(deadline);
        if (left == 0) {
            return result;
        }
        pollfd p { fd_, POLLOUT, 0 };
        if (::poll(&p, 1, left) < 0 && errno != EINTR) {
            return result;
        }
    }
    result.Ok = true;
    return result;
}

SerialPort::Transfer SerialPort::Read(std::span<std::uint8_t> buffer)
{
    return ReadAnswer(buffer, {});
}

SerialPort::Transfer SerialPort::ReadAnswer(std::span<std::uint8_t> buffer, const AnswerComplete& complete)
{
    Transfer result;
    if (fd_ < 0) {
        return result;
    }
    result.Ok = true;
    const auto start = Clock::now();
    const auto totalDeadline = start + std::chrono::milliseconds(timeouts_.ReadTotalMs);
    auto byteDeadline = totalDeadline;
    while (result.Count < buffer.size()) {
        const int left = MsLeft(std::min(totalDeadline, byteDeadline));
        if (left == 0) {
            break;
        }
        pollfd p { fd_, POLLIN, 0 };
        const int ready = ::poll(&p, 1, left);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.Ok = false;
            break;
        }
        if (ready == 0) {
            continue; // the deadline check above ends the loop
        }
        const ssize_t n = ::read(fd_, buffer.data() + result.Count, buffer.size() - result.Count);
        if (n > 0) {
            result.Count += static_cast<std::size_t>(n);
            if (complete && complete(buffer.first(result.Count))) {
                break;
            }
            byteDeadline = Clock::now() + std::chrono::milliseconds(timeouts_.InterByteMs);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            // Hang-up or a line error: the transfer ends with what came so far.
            result.Ok = false;
            break;
        }
    }
    return result;
}

void SerialPort::DiscardInput(bool untilQuiet)
{
    if (fd_ < 0) {
        return;
    }
    ::tcflush(fd_, TCIFLUSH);
    if (!untilQuiet) {
        return;
    }
    // Quiet for two replies' time: an answer that late is no longer waited for. A line that
    // never falls quiet is given up on after a few more.
    const int quietMs = 2 * timeouts_.ReadTotalMs;
    const auto giveUp = Clock::now() + std::chrono::milliseconds(3 * quietMs);
    for (;;) {
        const int left = std::min(quietMs, MsLeft(giveUp));
        pollfd p { fd_, POLLIN, 0 };
        const int ready = ::poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || left == 0) {
            return;
        }
        std::uint8_t chunk[256];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            return; // hang-up or a line error
        }
    }
}

std::optional<SerialPort::Counts> SerialPort::ReadCounts() const
{
    serial_icounter_struct icount {};
    if (fd_ < 0 || ::ioctl(fd_, TIOCGICOUNT, &icount) != 0) {
        return std::nullopt;
    }
    return Counts { icount.frame, icount.overrun, icount.parity, icount.brk, icount.buf_overrun };
}

std::optional<std::uint32_t> SerialPort::TakeLineErrors()
{
    const auto now = ReadCounts();
    if (!now || !lastCounts_) {
        return std::nullopt;
    }
    std::uint32_t flags = 0;
    if (now->Frame != lastCounts_->Frame) {
        flags |= LineErrorFrame;
    }
    if (now->Overrun != lastCounts_->Overrun) {
        flags |= LineErrorOverrun;
    }
    if (now->Parity != lastCounts_->Parity) {
        flags |= LineErrorParity;
    }
    if (now->Break != lastCounts_->Break) {
        flags |= LineErrorBreak;
    }
    if (now->BufferOverrun != lastCounts_->BufferOverrun) {
        flags |= LineErrorRxOver;
    }
    lastCounts_ = now;
    return flags;
}

} // namespace morvane::links
