#pragma once
// One S7 connection to a PLC as the Ethernet links use it: connect, read and write bytes of
// an area, fetch the bytes of the last read, start and stop the PLC. S7Client is the real
// one over ISO-on-TCP; tests may put their own in its place.

#include <cstdint>
#include <span>
#include <string>

namespace s7link {

enum class S7Status {
    Ok = 0,
    ConnectFailed, // no TCP connection, or the PLC refused the ISO or S7 connection
    Timeout, // no whole reply within the timeout
    Closed, // the peer closed the connection
    BadReply, // a reply that breaks the framing or does not answer the request
    PlcError, // the PLC answered with an S7 error
    ItemRefused, // the PLC refused the item (return code other than success)
    NotConnected,
    TooLong, // the request does not fit the negotiated PDU
};

// Whether the status means the line itself failed (no use asking again in this tick).
constexpr bool IsTransportFailure(S7Status status)
{
    return status == S7Status::Timeout || status == S7Status::Closed || status == S7Status::BadReply
        || status == S7Status::NotConnected;
}

class S7Session {
public:
    virtual ~S7Session() = default;

    // Request replies wait this long (microseconds).
    virtual void SetTimeout(int microseconds) = 0;
    // TCP to address:port, ISO connect to the rack and slot, S7 setup communication.
    virtual S7Status Connect(const std::string& address, int port, int rack, int slot) = 0;
    virtual void Close() = 0;
    virtual bool IsConnected() const = 0;
    // Ends a Connect under way on another thread at once (ConnectFailed). Any thread may call
    // it; the session is not used again.
    virtual void Abort() { }

    virtual S7Status ReadBytes(std::uint8_t area, int block, int start, int length) = 0;
    // The next byte, or the next two bytes high byte first, of the last successful read;
    // 0 past its end.
    virtual int GetU8() = 0;
    virtual int GetU16() = 0;
    virtual S7Status WriteBytes(std::uint8_t area, int block, int start, std::span<const std::uint8_t> bytes)
        = 0;

    virtual S7Status Start() = 0;
    virtual S7Status Stop() = 0;
};

} // namespace s7link
