/*
 * Runs one S7 connection over a TcpSocket. Connect opens TCP, exchanges the COTP connect request
 * and confirm, then negotiates the PDU size with a setup job. Every later job goes through
 * Request, which frames it with DataTpkt, sends it, and reads replies through ReceiveS7 and
 * ReceiveTpdu until one carries the job's reference. ReadBytes keeps the returned bytes in
 * lastRead_, which GetU8 and GetU16 then consume in order through cursor_. A broken reply or a
 * closed link makes Fail close the socket, while a timeout leaves it open.
 */
#include "s7link/S7Client.h"

#include <array>

namespace s7link {

namespace {

constexpr std::uint8_t CotpData = 0xF0;
constexpr std::uint8_t CotpConnectConfirm = 0xD0;
constexpr std::size_t MaxTsduSize = 8192;
// Request reads at most MaxStaleReplies + 1 = 17 replies for one job before it gives up.
constexpr int MaxStaleReplies = 16;

S7Status FromIo(IoResult result)
{
    switch (result) {
    case IoResult::Ok:
        return S7Status::Ok;
    case IoResult::Timeout:
        return S7Status::Timeout;
    case IoResult::Closed:
        return S7Status::Closed;
    case IoResult::Failed:
        break;
    }
    // IoResult::Failed ends up here and is reported as Closed, so Fail shuts the connection for it
    // too.
    return S7Status::Closed;
}

} // namespace

void S7Client::SetTimeout(int microseconds)
{
    // Negative values become zero. RequestDeadline adds this value to the current time for each
    // job.
    timeout_ = std::chrono::microseconds(microseconds > 0 ? microseconds : 0);
}

void S7Client::Close()
{
    socket_.Close();
    // With pduSize_ back at 0, Request skips its size check until a new setup succeeds.
    pduSize_ = 0;
    lastRead_.clear();
    cursor_ = 0;
}

S7Status S7Client::Fail(S7Status status)
{
    // After a broken or missing reply the byte stream can no longer be trusted for framing;
    // a timeout leaves it open, as a late reply is recognised by its reference.
    if (status == S7Status::Closed || status == S7Status::BadReply) {
        Close();
    }
    return status;
}

S7Status S7Client::Send(std::span<const std::uint8_t> frame, Deadline deadline)
{
    if (tap_) {
        // The tap sees the frame before it is sent, even if sending then fails.
        tap_(frame);
    }
    return FromIo(socket_.SendAll(frame, deadline));
}

S7Status S7Client::ReceiveTpdu(CotpTpdu& tpdu, Bytes& storage, Deadline deadline)
{
    storage.clear();
    for (;;) {
        std::array<std::uint8_t, TpktHeaderSize> header {};
        if (const auto io = socket_.ReceiveExact(header, deadline); io != IoResult::Ok) {
            return FromIo(io);
        }
        const auto length = TpktLength(header);
        if (!length) {
            return S7Status::BadReply;
        }
        // TpktLength guarantees a length of at least 7, so the body holds at least 3 bytes; a
        // length of 7 gives exactly 3.
        Bytes body(*length - TpktHeaderSize);
        if (const auto io = socket_.ReceiveExact(body, deadline); io != IoResult::Ok) {
            return FromIo(io);
        }
        const auto parsed = ParseCotp(body);
        if (!parsed) {
            return S7Status::BadReply;
        }
        if (parsed->Type != CotpData) {
            // A non-data TPDU that arrives between data fragments breaks the TSDU, so it is
            // refused.
            if (!storage.empty()) {
                return S7Status::BadReply;
            }
            storage = std::move(body);
            // The body is parsed again from storage, so that Payload points into storage, which
            // the caller keeps, rather than into the local body.
            tpdu = *ParseCotp(storage);
            return S7Status::Ok;
        }
        // Joined fragments are capped at 8192 bytes, so a peer that never sets end of TSDU ends
        // with BadReply.
        if (storage.size() + parsed->Payload.size() > MaxTsduSize) {
            return S7Status::BadReply;
        }
        storage.insert(storage.end(), parsed->Payload.begin(), parsed->Payload.end());
        if (parsed->EndOfTsdu) {
            tpdu.Type = CotpData;
            tpdu.EndOfTsdu = true;
            // Payload views storage, so tpdu is valid only while storage lives and stays
            // unchanged.
            tpdu.Payload = storage;
            return S7Status::Ok;
        }
    }
}

S7Status S7Client::ReceiveS7(Bytes& pdu, Deadline deadline)
{
    CotpTpdu tpdu;
    Bytes storage;
    if (const auto status = ReceiveTpdu(tpdu, storage, deadline); status != S7Status::Ok) {
        return status;
    }
    if (tpdu.Type != CotpData) {
        return S7Status::BadReply; // a disconnect or anything else ends the conversation
    }
    pdu.assign(tpdu.Payload.begin(), tpdu.Payload.end());
    return S7Status::Ok;
}

S7Status S7Client::Request(
    const Bytes& job, std::uint16_t reference, Bytes& replyStorage, S7Ack& ack, Deadline deadline)
{
    if (!socket_.IsOpen()) {
        return S7Status::NotConnected;
    }
    // pduSize_ is still 0 during the setup job itself, so that job is not size checked.
    if (pduSize_ != 0 && job.size() > pduSize_) {
        return S7Status::TooLong;
    }
    if (const auto status = Send(DataTpkt(job), deadline); status != S7Status::Ok) {
        return Fail(status);
    }
    for (int stale = 0; stale <= MaxStaleReplies; ++stale) {
        if (const auto status = ReceiveS7(replyStorage, deadline); status != S7Status::Ok) {
            return Fail(status);
        }
        const auto parsed = ParseS7Ack(replyStorage);
        if (!parsed) {
            return Fail(S7Status::BadReply);
        }
        if (parsed->Reference != reference) {
            continue; // the late answer to an earlier request that timed out
        }
        ack = *parsed;
        // A non-zero error class or error code is reported as PlcError, and the connection stays
        // open.
        return ack.ErrorClass == 0 && ack.ErrorCode == 0 ? S7Status::Ok : S7Status::PlcError;
    }
    return Fail(S7Status::BadReply);
}

S7Status S7Client::Connect(const std::string& address, int port, int rack, int slot)
{
    Close();
    // The deadline starts before the TCP connect, so the later steps share whatever part of
    // ConnectTimeout the TCP connect leaves.
    const Deadline deadline = TcpSocket::Clock::now() + ConnectTimeout;
    if (socket_.Connect(address, port, ConnectTimeout) != IoResult::Ok) {
        return Fail(S7Status::ConnectFailed);
    }
    if (Send(ConnectRequest(LocalTsap, RemoteTsap(rack, slot)), deadline) != S7Status::Ok) {
        Close();
        return S7Status::ConnectFailed;
    }
    CotpTpdu tpdu;
    Bytes storage;
    if (ReceiveTpdu(tpdu, storage, deadline) != S7Status::Ok || tpdu.Type != CotpConnectConfirm) {
        Close();
        return S7Status::ConnectFailed;
    }
    const std::uint16_t reference = NextReference();
    Bytes reply;
    S7Ack ack;
    if (Request(SetupCommunicationPdu(reference, RequestedPduSize), reference, reply, ack, deadline)
        != S7Status::Ok) {
        Close();
        return S7Status::ConnectFailed;
    }
    const auto size = ParseSetupReply(ack);
    if (!size) {
        Close();
        return S7Status::ConnectFailed;
    }
    // pduSize_ is set only after the whole handshake, so a failed setup leaves it at 0.
    pduSize_ = *size;
    return S7Status::Ok;
}

S7Status S7Client::ReadBytes(std::uint8_t area, int block, int start, int length)
{
    // start is limited to 0x1FFFFF because PutItem sends start times 8 as a 24-bit bit address:
    // 0x1FFFFF x 8 = 0xFFFFF8.
    if (length <= 0 || length > 0xFFFF || start < 0 || start > 0x1FFFFF || block < 0 || block > 0xFFFF) {
        return S7Status::TooLong;
    }
    const std::uint16_t reference = NextReference();
    Bytes reply;
    S7Ack ack;
    const auto status = Request(ReadVarPdu(reference, area, static_cast<std::uint16_t>(block), start,
                                    static_cast<std::uint16_t>(length)),
        reference, reply, ack, RequestDeadline());
    if (status != S7Status::Ok) {
        return status;
    }
    Bytes data;
    switch (ParseReadReply(ack, static_cast<std::size_t>(length), data)) {
    case ItemStatus::Ok:
        // Only a successful read replaces the buffer and rewinds the cursor. A refused item keeps
        // the previous bytes readable.
        lastRead_ = std::move(data);
        cursor_ = 0;
        return S7Status::Ok;
    case ItemStatus::Refused:
        return S7Status::ItemRefused;
    case ItemStatus::Malformed:
        break;
    }
    return Fail(S7Status::BadReply);
}

int S7Client::GetU8()
{
    if (cursor_ >= lastRead_.size()) {
        // Reading past the bytes of the last read gives 0 instead of failing.
        return 0;
    }
    return lastRead_[cursor_++];
}

int S7Client::GetU16()
{
    // The high byte is read in its own statement because the language does not fix the order of
    // two GetU8 calls inside one expression. The bytes 0x12, 0x34 give 0x1234.
    const int high = GetU8();
    return (high << 8) | GetU8();
}

S7Status S7Client::WriteBytes(std::uint8_t area, int block, int start, std::span<const std::uint8_t> bytes)
{
    // At most 0xFFF bytes (4095), whose bit count of 32760 fits the 16-bit length that WriteVarPdu
    // writes.
    if (bytes.empty() || bytes.size() > 0xFFF || start < 0 || start > 0x1FFFFF || block < 0
        || block > 0xFFFF) {
        return S7Status::TooLong;
    }
    const std::uint16_t reference = NextReference();
    Bytes reply;
    S7Ack ack;
    const auto status = Request(WriteVarPdu(reference, area, static_cast<std::uint16_t>(block), start, bytes),
        reference, reply, ack, RequestDeadline());
    if (status != S7Status::Ok) {
        return status;
    }
    switch (ParseWriteReply(ack)) {
    case ItemStatus::Ok:
        return S7Status::Ok;
    case ItemStatus::Refused:
        return S7Status::ItemRefused;
    case ItemStatus::Malformed:
        break;
    }
    return Fail(S7Status::BadReply);
}

S7Status S7Client::Start()
{
    const std::uint16_t reference = NextReference();
    Bytes reply;
    S7Ack ack;
    // Start and Stop report only the acknowledgement's error fields; their replies are not parsed
    // further.
    return Request(PlcStartPdu(reference), reference, reply, ack, RequestDeadline());
}

S7Status S7Client::Stop()
{
    const std::uint16_t reference = NextReference();
    Bytes reply;
    S7Ack ack;
    return Request(PlcStopPdu(reference), reference, reply, ack, RequestDeadline());
}

} // namespace s7link
