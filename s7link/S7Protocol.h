#pragma once
// ISO-on-TCP framing (TPKT, COTP class 0) and the S7 PDUs the links use: setup
// communication, read and write of bytes, and the PLC start and stop services. Builders give
// whole byte strings; parsers check every length against the bytes they were given.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace s7link {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int IsoTcpPort = 102;
inline constexpr std::size_t TpktHeaderSize = 4;
inline constexpr std::size_t MaxTpktSize = 4096; // far above any reply to our requests
inline constexpr std::uint16_t RequestedPduSize = 960;

// Memory areas.
inline constexpr std::uint8_t AreaInputs = 0x81;
inline constexpr std::uint8_t AreaOutputs = 0x82;
inline constexpr std::uint8_t AreaDataBlocks = 0x84;

// TSAPs: ours is 01.00; the PLC's is connection type 1 (programming device) with rack and
// slot in the second byte, rack x 32 + slot.
inline constexpr std::uint16_t LocalTsap = 0x0100;
constexpr std::uint16_t RemoteTsap(int rack, int slot)
{
    return static_cast<std::uint16_t>(0x0100 | (((rack & 0x07) << 5) | (slot & 0x1F)));
}

Bytes ConnectRequest(std::uint16_t localTsap, std::uint16_t remoteTsap);
// TPKT with a COTP data TPDU (end of TSDU set) around an S7 PDU.
Bytes DataTpkt(std::span<const std::uint8_t> s7Pdu);

Bytes SetupCommunicationPdu(std::uint16_t reference, std::uint16_t pduSize);
Bytes ReadVarPdu(
    std::uint16_t reference, std::uint8_t area, std::uint16_t block, int start, std::uint16_t length);
Bytes WriteVarPdu(std::uint16_t reference, std::uint8_t area, std::uint16_t block, int start,
    std::span<const std::uint8_t> bytes);
Bytes PlcStartPdu(std::uint16_t reference);
Bytes PlcStopPdu(std::uint16_t reference);

// The length a TPKT header announces (header included), or nothing for a header that is
// not version 3 or announces a size outside 7..MaxTpktSize.
std::optional<std::size_t> TpktLength(std::span<const std::uint8_t> header);

// A COTP TPDU as carried in one TPKT (the bytes after the TPKT header).
struct CotpTpdu {
    std::uint8_t Type = 0; // 0xF0 data, 0xD0 connect confirm, 0x80 disconnect...
    bool EndOfTsdu = false; // data TPDUs only
    std::span<const std::uint8_t> Payload; // the user data of a data TPDU
};
std::optional<CotpTpdu> ParseCotp(std::span<const std::uint8_t> tpdu);

// An S7 acknowledgement (Ack or Ack_Data) with its parameter and data parts.
struct S7Ack {
    std::uint8_t Type = 0;
    std::uint16_t Reference = 0;
    std::uint8_t ErrorClass = 0;
    std::uint8_t ErrorCode = 0;
    std::span<const std::uint8_t> Params;
    std::span<const std::uint8_t> Data;
};
std::optional<S7Ack> ParseS7Ack(std::span<const std::uint8_t> pdu);

// The negotiated PDU size of a setup reply.
std::optional<std::uint16_t> ParseSetupReply(const S7Ack& ack);

enum class ItemStatus { Ok, Refused, Malformed };
// The bytes of the single item of a read reply, which must hold exactly `expected` bytes.
ItemStatus ParseReadReply(const S7Ack& ack, std::size_t expected, Bytes& out);
ItemStatus ParseWriteReply(const S7Ack& ack);

} // namespace s7link
