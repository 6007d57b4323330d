#pragma once
// A TCP client socket, owned by this object (none = -1), with every operation bounded by a
// deadline so that a dead peer never holds the caller longer than it asked.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace s7link {

enum class IoResult { Ok, Timeout, Closed, Failed };

class TcpSocket {
public:
    using Clock = std::chrono::steady_clock;

    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to a dotted IPv4 address; closes any earlier connection first.
    IoResult Connect(const std::string& address, int port, std::chrono::milliseconds timeout);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    IoResult SendAll(std::span<const std::uint8_t> bytes, Clock::time_point deadline);
    IoResult ReceiveExact(std::span<std::uint8_t> buffer, Clock::time_point deadline);

private:
    int fd_ = -1;
};

} // namespace s7link
