#pragma once
// S7 communication over ISO-on-TCP (RFC 1006): the client side of one connection.

#include <chrono>
#include <functional>

#include "s7link/S7Protocol.h"
#include "s7link/S7Session.h"
#include "s7link/TcpSocket.h"

namespace s7link {

class S7Client final : public S7Session {
public:
    // Connecting (TCP, ISO connect, setup) never takes longer than this in all.
    static constexpr std::chrono::milliseconds ConnectTimeout { 5000 };

    void SetTimeout(int microseconds) override;
    S7Status Connect(const std::string& address, int port, int rack, int slot) override;
    void Close() override;
    bool IsConnected() const override { return socket_.IsOpen(); }
    void Abort() override { socket_.Abort(); }

    S7Status ReadBytes(std::uint8_t area, int block, int start, int length) override;
    int GetU8() override;
    int GetU16() override;
    S7Status WriteBytes(
        std::uint8_t area, int block, int start, std::span<const std::uint8_t> bytes) override;
    S7Status Start() override;
    S7Status Stop() override;

    std::uint16_t PduSize() const { return pduSize_; }
    // Sees every TPKT the client sends, as sent.
    void SetSendTap(std::function<void(std::span<const std::uint8_t>)> tap) { tap_ = std::move(tap); }

private:
    using Deadline = TcpSocket::Clock::time_point;

    S7Status Send(std::span<const std::uint8_t> frame, Deadline deadline);
    // One whole COTP TPDU; data TPDUs are joined until the end of the TSDU.
    S7Status ReceiveTpdu(CotpTpdu& tpdu, Bytes& storage, Deadline deadline);
    S7Status ReceiveS7(Bytes& pdu, Deadline deadline);
    // Sends a job and waits for the acknowledgement with its reference; older replies that
    // arrive late are passed over.
    S7Status Request(
        const Bytes& job, std::uint16_t reference, Bytes& replyStorage, S7Ack& ack, Deadline deadline);
    std::uint16_t NextReference() { return ++reference_ == 0 ? ++reference_ : reference_; }
    Deadline RequestDeadline() const { return TcpSocket::Clock::now() + timeout_; }
    S7Status Fail(S7Status status);

    TcpSocket socket_;
    std::chrono::microseconds timeout_ { 5000000 };
    std::uint16_t reference_ = 0;
    std::uint16_t pduSize_ = 0;
    Bytes lastRead_;
    std::size_t cursor_ = 0;
    std::function<void(std::span<const std::uint8_t>)> tap_;
};

} // namespace s7link
