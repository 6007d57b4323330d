#pragma once
// A TCP client socket, owned by this object (none = -1), with every operation bounded by a
// deadline so that a dead peer never holds the caller longer than it asked, and ended at once
// by an abort from another thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace s7link {

enum class IoResult { Ok, Timeout, Closed, Failed };

class TcpSocket {
public:
    using Clock = std::chrono::steady_clock;

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to a dotted IPv4 address; closes any earlier connection first.
    IoResult Connect(const std::string& address, int port, std::chrono::milliseconds timeout);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    IoResult SendAll(std::span<const std::uint8_t> bytes, Clock::time_point deadline);
    IoResult ReceiveExact(std::span<std::uint8_t> buffer, Clock::time_point deadline);

    // Ends the wait under way and fails every later operation (Failed). Any thread may call
    // it; the socket is of no further use.
    void Abort();

private:
    // Waits for the events or the deadline, or until an abort.
    IoResult Wait(short events, Clock::time_point deadline) const;
    bool Aborted() const { return aborted_.load(std::memory_order_acquire); }

    int fd_ = -1;
    int wakeFd_ = -1; // readable once aborted
    std::atomic<bool> aborted_ { false };
};

} // namespace s7link
