#include "s7link/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace s7link {

namespace {

int MsLeft(TcpSocket::Clock::time_point deadline)
{
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TcpSocket::Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the events or the deadline; false on timeout or error.
IoResult Wait(int fd, short events, TcpSocket::Clock::time_point deadline)
{
    for (;;) {
        const int left = MsLeft(deadline);
        if (left == 0) {
            return IoResult::Timeout;
        }
        pollfd p { fd, events, 0 };
        const int ready = ::poll(&p, 1, left);
        if (ready > 0) {
            return IoResult::Ok;
        }
        if (ready < 0 && errno != EINTR) {
            return IoResult::Failed;
        }
    }
}

} // namespace

TcpSocket::~TcpSocket()
{
    Close();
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
    sockaddr_in peer {};
    peer.sin_family = AF_INET;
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
        if (errno != EINPROGRESS) {
            ::close(fd);
            return IoResult::Failed;
        }
        const IoResult waited = Wait(fd, POLLOUT, Clock::now() + timeout);
        int error = 0;
        socklen_t length = sizeof error;
        if (waited != IoResult::Ok || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0
            || error != 0) {
            ::close(fd);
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
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return errno == EPIPE || errno == ECONNRESET ? IoResult::Closed : IoResult::Failed;
        }
        const IoResult waited = Wait(fd_, POLLOUT, deadline);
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
        if (n == 0) {
            return IoResult::Closed;
        }
        if (errno != EAGAIN && errno != EINTR) {
            return errno == ECONNRESET ? IoResult::Closed : IoResult::Failed;
        }
        const IoResult waited = Wait(fd_, POLLIN, deadline);
        if (waited != IoResult::Ok) {
            return waited;
        }
    }
    return IoResult::Ok;
}

} // namespace s7link
