/*
 * Builds the byte strings of the S7 jobs with their TPKT and COTP wrapping, and parses replies
 * back into spans over the caller's bytes. Every job starts with the 10-byte header from
 * JobHeader. Each builder passes that header the parameter and data lengths of what it appends.
 * Parsers return nothing or Malformed when a length field disagrees with the bytes present. Their
 * spans stay valid only as long as the bytes they were given.
 */
#include "s7link/S7Protocol.h"

namespace s7link {

namespace {

constexpr std::uint8_t ProtocolId = 0x32;
constexpr std::uint8_t Job = 0x01;
constexpr std::uint8_t Ack = 0x02;
constexpr std::uint8_t AckData = 0x03;
constexpr std::uint8_t FunctionRead = 0x04;
constexpr std::uint8_t FunctionWrite = 0x05;
constexpr std::uint8_t FunctionSetup = 0xF0;
constexpr std::uint8_t ReturnSuccess = 0xFF;
constexpr char ProgramService[] = "P_PROGRAM";

void Put16(Bytes& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

unsigned Get16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Big-endian. Callers must make sure that at + 1 lies inside bytes.
    return (static_cast<unsigned>(bytes[at]) << 8) | bytes[at + 1];
}

Bytes JobHeader(std::uint16_t reference, std::size_t paramLength, std::size_t dataLength)
{
    // The header is 10 bytes: protocol id, message type and two zero bytes, then the reference,
    // parameter length and data length, each 16-bit big-endian.
    Bytes pdu { ProtocolId, Job, 0x00, 0x00 };
    Put16(pdu, reference);
    Put16(pdu, static_cast<unsigned>(paramLength));
    Put16(pdu, static_cast<unsigned>(dataLength));
    return pdu;
}

// The 12-byte address of one item: S7ANY, transport BYTE, count, block, area, bit address.
void PutItem(Bytes& out, std::uint8_t area, std::uint16_t block, int start, std::uint16_t length)
{
    out.insert(out.end(), { 0x12, 0x0A, 0x10, 0x02 });
    Put16(out, length);
    Put16(out, block);
    out.push_back(area);
    // The address counts bits: start 10 becomes bit 80, sent as the three bytes 00 00 50.
    const auto bit = static_cast<std::uint32_t>(start) * 8u;
    out.push_back(static_cast<std::uint8_t>((bit >> 16) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((bit >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(bit & 0xFF));
}

void PutServiceName(Bytes& out)
{
    // A length byte of 9 comes first, then the service name's characters without the terminating
    // zero.
    out.push_back(sizeof ProgramService - 1);
    out.insert(out.end(), ProgramService, ProgramService + sizeof ProgramService - 1);
}

} // namespace

Bytes ConnectRequest(std::uint16_t localTsap, std::uint16_t remoteTsap)
{
    Bytes cotp { 0x11, 0xE0, 0x00, 0x00, 0x00, 0x01, 0x00, 0xC1, 0x02 };
    Put16(cotp, localTsap);
    cotp.insert(cotp.end(), { 0xC2, 0x02 });
    Put16(cotp, remoteTsap);
    cotp.insert(cotp.end(), { 0xC0, 0x01, 0x09 }); // TPDU size 512
    Bytes frame { 0x03, 0x00 };
    // The TPKT length counts its own 4-byte header plus the COTP bytes.
    Put16(frame, static_cast<unsigned>(cotp.size() + TpktHeaderSize));
    frame.insert(frame.end(), cotp.begin(), cotp.end());
    return frame;
}

Bytes DataTpkt(std::span<const std::uint8_t> s7Pdu)
{
    Bytes frame { 0x03, 0x00 };
    // Length = PDU + 4 TPKT header bytes + 3 COTP data bytes; a 24-byte read job gives 31.
    Put16(frame, static_cast<unsigned>(s7Pdu.size() + TpktHeaderSize + 3));
    frame.insert(frame.end(), { 0x02, 0xF0, 0x80 });
    frame.insert(frame.end(), s7Pdu.begin(), s7Pdu.end());
    return frame;
}

Bytes SetupCommunicationPdu(std::uint16_t reference, std::uint16_t pduSize)
{
    // The parameter length is 8: the function byte, five fixed bytes, then the two-byte PDU size,
    // which ParseSetupReply reads back from offset 6.
    Bytes pdu = JobHeader(reference, 8, 0);
    pdu.insert(pdu.end(), { FunctionSetup, 0x00, 0x00, 0x01, 0x00, 0x01 });
    Put16(pdu, pduSize);
    return pdu;
}

Bytes ReadVarPdu(
    std::uint16_t reference, std::uint8_t area, std::uint16_t block, int start, std::uint16_t length)
{
    // The parameter length is 14: the function byte and the item count, then the 12-byte item from
    // PutItem.
    Bytes pdu = JobHeader(reference, 14, 0);
    pdu.insert(pdu.end(), { FunctionRead, 0x01 });
    PutItem(pdu, area, block, start, length);
    return pdu;
}

Bytes WriteVarPdu(std::uint16_t reference, std::uint8_t area, std::uint16_t block, int start,
    std::span<const std::uint8_t> bytes)
{
    // The data part is 4 bytes of header followed by the bytes themselves, so 3 bytes give a data
    // length of 7 and a bit length of 24.
    Bytes pdu = JobHeader(reference, 14, 4 + bytes.size());
    pdu.insert(pdu.end(), { FunctionWrite, 0x01 });
    PutItem(pdu, area, block, start, static_cast<std::uint16_t>(bytes.size()));
    pdu.insert(pdu.end(), { 0x00, 0x04 }); // transport size BYTE/WORD/DWORD, length in bits
    Put16(pdu, static_cast<unsigned>(bytes.size() * 8));
    pdu.insert(pdu.end(), bytes.begin(), bytes.end());
    return pdu;
}

Bytes PlcStartPdu(std::uint16_t reference)
{
    // The parameter length is 20: the 10 fixed bytes, the name's length byte and its 9 characters.
    Bytes pdu = JobHeader(reference, 20, 0);
    pdu.insert(pdu.end(), { 0x28, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFD, 0x00, 0x00 });
    PutServiceName(pdu);
    return pdu;
}

Bytes PlcStopPdu(std::uint16_t reference)
{
    // The parameter length is 16: 6 fixed bytes, 1 length byte and 9 characters of the service
    // name.
    Bytes pdu = JobHeader(reference, 16, 0);
    pdu.insert(pdu.end(), { 0x29, 0x00, 0x00, 0x00, 0x00, 0x00 });
    PutServiceName(pdu);
    return pdu;
}

std::optional<std::size_t> TpktLength(std::span<const std::uint8_t> header)
{
    if (header.size() < TpktHeaderSize || header[0] != 0x03 || header[1] != 0x00) {
        return std::nullopt;
    }
    const std::size_t length = Get16(header, 2);
    // 7 is the smallest TPKT that can carry a data TPDU: 4 header bytes and the 3 COTP bytes that
    // DataTpkt adds.
    if (length < TpktHeaderSize + 3 || length > MaxTpktSize) {
        return std::nullopt;
    }
    return length;
}

std::optional<CotpTpdu> ParseCotp(std::span<const std::uint8_t> tpdu)
{
    if (tpdu.size() < 2) {
        return std::nullopt;
    }
    const std::size_t headerLength = tpdu[0]; // excludes the length byte itself
    // The header plus its length byte must be present: a header length of 2 needs at least 3
    // bytes.
    if (headerLength < 1 || headerLength + 1 > tpdu.size()) {
        return std::nullopt;
    }
    CotpTpdu result;
    // Only the high nibble is kept as the type, so the low bits of tpdu[1] do not change it.
    result.Type = static_cast<std::uint8_t>(tpdu[1] & 0xF0);
    if (result.Type == 0xF0) {
        // A data TPDU header holds the code byte and the EOT byte, so headerLength must be exactly
        // 2, and tpdu[2] then exists.
        if (headerLength != 2) {
            return std::nullopt;
        }
        result.EndOfTsdu = (tpdu[2] & 0x80) != 0;
    }
    // Everything after the header, which may be empty.
    result.Payload = tpdu.subspan(headerLength + 1);
    return result;
}

std::optional<S7Ack> ParseS7Ack(std::span<const std::uint8_t> pdu)
{
    if (pdu.size() < 12 || pdu[0] != ProtocolId || (pdu[1] != Ack && pdu[1] != AckData)) {
        return std::nullopt;
    }
    S7Ack ack;
    ack.Type = pdu[1];
    ack.Reference = static_cast<std::uint16_t>(Get16(pdu, 4));
    const std::size_t paramLength = Get16(pdu, 6);
    const std::size_t dataLength = Get16(pdu, 8);
    ack.ErrorClass = pdu[10];
    ack.ErrorCode = pdu[11];
    // The two announced parts must exactly fill the PDU after the 12-byte header; extra or missing
    // bytes reject it.
    if (12 + paramLength + dataLength != pdu.size()) {
        return std::nullopt;
    }
    ack.Params = pdu.subspan(12, paramLength);
    ack.Data = pdu.subspan(12 + paramLength, dataLength);
    return ack;
}

std::optional<std::uint16_t> ParseSetupReply(const S7Ack& ack)
{
    if (ack.Type != AckData || ack.Params.size() != 8 || ack.Params[0] != FunctionSetup) {
        return std::nullopt;
    }
    // The PDU size sits in the last two of the 8 parameter bytes, where SetupCommunicationPdu
    // wrote it.
    const auto size = static_cast<std::uint16_t>(Get16(ack.Params, 6));
    if (size < 64) {
        return std::nullopt;
    }
    return size;
}

ItemStatus ParseReadReply(const S7Ack& ack, std::size_t expected, Bytes& out)
{
    if (ack.Type != AckData || ack.Params.size() != 2 || ack.Params[0] != FunctionRead || ack.Params[1] != 1
        || ack.Data.size() < 4) {
        return ItemStatus::Malformed;
    }
    const auto data = ack.Data;
    // A return code other than success refuses the item without checking the rest.
    if (data[0] != ReturnSuccess) {
        return ItemStatus::Refused;
    }
    std::size_t length = Get16(data, 2);
    switch (data[1]) {
    case 0x03: // bits
    case 0x04: // bytes, words, double words: length in bits
    case 0x05: // integers: length in bits
        // Bit counts are rounded up to whole bytes: 16 bits give 2, and 9 bits also give 2.
        length = (length + 7) / 8;
        break;
    case 0x07: // reals
    case 0x09: // octet string
        // For these transport sizes the length is taken as a byte count as it stands.
        break;
    default:
        return ItemStatus::Malformed;
    }
    // The item must hold exactly the bytes asked for and must fit in the data part after its
    // 4-byte header.
    if (length != expected || 4 + length > data.size()) {
        return ItemStatus::Malformed;
    }
    out.assign(data.begin() + 4, data.begin() + 4 + static_cast<std::ptrdiff_t>(length));
    return ItemStatus::Ok;
}

ItemStatus ParseWriteReply(const S7Ack& ack)
{
    if (ack.Type != AckData || ack.Params.size() != 2 || ack.Params[0] != FunctionWrite || ack.Params[1] != 1
        || ack.Data.size() != 1) {
        return ItemStatus::Malformed;
    }
    // The single data byte is the item's return code; any value but success is a refusal.
    return ack.Data[0] == ReturnSuccess ? ItemStatus::Ok : ItemStatus::Refused;
}

} // namespace s7link
