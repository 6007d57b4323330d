/*
 * Implements the deadline-bounded TCP client over a nonblocking socket. Connect, SendAll and
 * ReceiveExact call the nonblocking system call and, when it would block, wait in Wait, which
 * polls the socket together with an eventfd. Abort sets the atomic flag and writes to the eventfd,
 * so a poll on another thread wakes at once and every later Wait or Connect fails. Nothing reads
 * the eventfd, so it stays readable after an abort.
 */
#include "s7link/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace s7link {

namespace {

int MsLeft(TcpSocket::Clock::time_point deadline)
{
    // duration_cast truncates, so 0.9 ms left counts as 0 and the caller treats it as timed out.
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TcpSocket::Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

// If eventfd fails, wakeFd_ is -1; Wait then polls only the socket, and an abort is noticed only
// when that poll returns on its own.
TcpSocket::TcpSocket()
    : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

TcpSocket::~TcpSocket()
{
    Close();
    if (wakeFd_ >= 0) {
        ::close(wakeFd_);
    }
}

void TcpSocket::Abort()
{
    aborted_.store(true, std::memory_order_release);
    if (wakeFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
    }
}

IoResult TcpSocket::Wait(short events, Clock::time_point deadline) const
{
    for (;;) {
        // Checked before every poll, so an abort that lands between two polls is still caught.
        if (Aborted()) {
            return IoResult::Failed;
        }
        const int left = MsLeft(deadline);
        if (left == 0) {
            return IoResult::Timeout;
        }
        pollfd p[2] = { { fd_, events, 0 }, { wakeFd_, POLLIN, 0 } };
        // Only p[0] ends the wait. A wake on p[1] or an EINTR loops back to the abort and deadline
        // checks. POLLERR or POLLHUP also set revents, so the next send or recv reports the error.
        const int ready = ::poll(p, wakeFd_ >= 0 ? 2 : 1, left);
        if (ready > 0 && p[0].revents != 0) {
            return IoResult::Ok;
        }
        if (ready < 0 && errno != EINTR) {
            return IoResult::Failed;
        }
    }
}

void TcpSocket::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

IoResult TcpSocket::Connect(const std::string& address, int port, std::chrono::milliseconds timeout)
{
    Close();
    if (Aborted()) {
        return IoResult::Failed;
    }
    sockaddr_in peer {};
    peer.sin_family = AF_INET;
    // Only a numeric dotted address is accepted; host names are not resolved.
    if (port <= 0 || port > 65535 || ::inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        return IoResult::Failed;
    }
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return IoResult::Failed;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        // EINPROGRESS is the normal result of a nonblocking connect. fd_ is set first so that Wait
        // polls this socket.
        if (errno != EINPROGRESS) {
            ::close(fd);
            return IoResult::Failed;
        }
        fd_ = fd;
        const IoResult waited = Wait(POLLOUT, Clock::now() + timeout);
        int error = 0;
        socklen_t length = sizeof error;
        // Writability only means the attempt ended; SO_ERROR holds whether it succeeded.
        if (waited != IoResult::Ok || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0
            || error != 0) {
            Close();
            return waited == IoResult::Timeout ? IoResult::Timeout : IoResult::Failed;
        }
    }
    fd_ = fd;
    return IoResult::Ok;
}

IoResult TcpSocket::SendAll(std::span<const std::uint8_t> bytes, Clock::time_point deadline)
{
    if (fd_ < 0) {
        return IoResult::Closed;
    }
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a closed peer give EPIPE instead of raising SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return errno == EPIPE || errno == ECONNRESET ? IoResult::Closed : IoResult::Failed;
        }
        const IoResult waited = Wait(POLLOUT, deadline);
        if (waited != IoResult::Ok) {
            return waited;
        }
    }
    return IoResult::Ok;
}

IoResult TcpSocket::ReceiveExact(std::span<std::uint8_t> buffer, Clock::time_point deadline)
{
    if (fd_ < 0) {
        return IoResult::Closed;
    }
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::recv(fd_, buffer.data() + got, buffer.size() - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        // A recv result of 0 is the peer's orderly shutdown, so a short reply ends as Closed.
        if (n == 0) {
            return IoResult::Closed;
        }
        if (errno != EAGAIN && errno != EINTR) {
            return errno == ECONNRESET ? IoResult::Closed : IoResult::Failed;
        }
        const IoResult waited = Wait(POLLIN, deadline);
        if (waited != IoResult::Ok) {
            return waited;
        }
    }
    return IoResult::Ok;
}

} // namespace s7link
