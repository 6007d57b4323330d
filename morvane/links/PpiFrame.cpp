/*
 * Builds the PPI telegrams sent to the S7-200 and checks what comes back. PduHeader starts each S7
 * PDU, and VariableFrame wraps it with the addresses, LE and FCS. The builders return whole
 * frames, ready to write. On the answer side, WholeAnswerSize tells when enough bytes have
 * arrived, and IsValidPpiFrame checks delimiters, LE and FCS. IsPpiAnswerTo matches a reply to the
 * telegram it follows, and ParsePpiReadReply takes the outputs out of the read job's answer.
 */
#include "morvane/links/PpiFrame.h"

namespace morvane::links {

namespace {

constexpr std::uint8_t StartVariable = 0x68;
constexpr std::uint8_t StartShort = 0x10;
constexpr std::uint8_t EndDelimiter = 0x16;
constexpr std::uint8_t Acknowledgement = 0xE5;
constexpr std::uint8_t FcRequest = 0x6C;
constexpr std::uint8_t FcRequestToggled = 0x7C;

// The userdata parameter block of the write and end jobs (S7-200 group 8, function 0x0B).
constexpr std::array<std::uint8_t, 12> UserdataParams { 0x00, 0x01, 0x12, 0x08, 0x12, 0x48, 0x0B, 0x00, 0x00,
    0x00, 0x00, 0x00 };

// The FCS is the byte sum modulo 256; an unsigned total keeps carries until the final mask.
std::uint8_t Sum(std::span<const std::uint8_t> bytes)
{
    unsigned sum = 0;
    for (std::uint8_t b : bytes) {
        sum += b;
    }
    return static_cast<std::uint8_t>(sum & 0xFF);
}

// Big-endian, high byte first: 0x1234 gives 0x12 then 0x34, and bits above the low 16 are dropped.
void Put16(PpiBytes& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Wraps an S7 PDU into a variable frame, filling LE and FCS.
PpiBytes VariableFrame(std::uint8_t sa, std::uint8_t fc, const PpiBytes& pdu)
{
    // LE adds 3 for DA, SA and FC to the PDU length: a 42-byte PDU gives LE 45 and a 51-byte
    // frame, since the frame is LE + 6 bytes (four start bytes, FCS, end).
    const auto le = static_cast<std::uint8_t>(pdu.size() + 3);
    PpiBytes frame;
    frame.reserve(pdu.size() + 9);
    for (std::uint8_t b : { StartVariable, le, le, StartVariable, PpiPlcStation, sa, fc }) {
        frame.push_back(b);
    }
    frame.insert(frame.end(), pdu.begin(), pdu.end());
    // Offset 4 is DA, so the sum covers exactly the LE bytes from DA to the last PDU byte, taken
    // before the FCS itself is appended.
    frame.push_back(Sum(std::span(frame).subspan(4)));
    frame.push_back(EndDelimiter);
    return frame;
}

// Ten bytes: 0x32, the type, two zero bytes, then reference, parameter length and data length,
// each big-endian.
PpiBytes PduHeader(std::uint8_t type, unsigned reference, unsigned paramLength, unsigned dataLength)
{
    PpiBytes pdu { 0x32, type, 0x00, 0x00 };
    Put16(pdu, reference);
    Put16(pdu, paramLength);
    Put16(pdu, dataLength);
    return pdu;
}

} // namespace

PpiBytes PpiPoll(std::uint8_t sourceStation, std::uint8_t frameControl)
{
    // For SA 1 and FC 0x5C the FCS is 2 + 1 + 0x5C = 0x5F.
    const auto fcs = static_cast<std::uint8_t>((PpiPlcStation + sourceStation + frameControl) & 0xFF);
    return { StartShort, PpiPlcStation, sourceStation, frameControl, fcs, EndDelimiter };
}

// Lengths follow the bytes appended below: the data part is 16 fixed bytes plus the values, so
// inputs give 20 and AIW0 gives 18, and the PDU is 10 + 12 + 20 = 42 bytes for inputs. Only the
// low byte of each input value is sent.
PpiBytes PpiWriteJob(PpiWriteArea area, std::array<int, 4> values)
{
    const bool analog = area == PpiWriteArea::AnalogInput0;
    const unsigned valueBytes = analog ? 2 : 4;
    PpiBytes pdu = PduHeader(0x07, 0, static_cast<unsigned>(UserdataParams.size()), 16 + valueBytes);
    pdu.insert(pdu.end(), UserdataParams.begin(), UserdataParams.end());
    pdu.insert(pdu.end(), { 0xFF, 0x09 });
    Put16(pdu, 12 + valueBytes);
    pdu.insert(pdu.end(), { 0x00, 0x01, 0x10 });
    pdu.push_back(analog ? 0x04 : 0x06); // word or double word
    pdu.insert(pdu.end(), { 0x00, 0x01, 0x00, 0x00 }); // count 1, block 0
    pdu.push_back(analog ? 0x06 : 0x81); // analog inputs or inputs
    // Only the last address byte tells IB4-IB7 from IB0-IB3.
    pdu.insert(
        pdu.end(), { 0x00, 0x00, static_cast<std::uint8_t>(area == PpiWriteArea::Inputs4To7 ? 0x20 : 0x00) });
    if (analog) {
        Put16(pdu, static_cast<unsigned>(values[0]) & 0xFFFF);
    } else {
        for (int v : values) {
            pdu.push_back(static_cast<std::uint8_t>(v & 0xFF));
        }
    }
    return VariableFrame(PpiExchangeStation, FcRequest, pdu);
}

PpiBytes PpiReadJob()
{
    // Twenty-six parameter bytes and no data, fixed for every tick.
    PpiBytes pdu = PduHeader(0x01, 0, 26, 0);
    pdu.insert(pdu.end(),
        { 0x04, 0x02, 0x12, 0x0A, 0x10, 0x02, 0x00, 0x08, 0x00, 0x00, 0x82, 0x00, 0x00, 0x00, 0x12, 0x0A,
            0x10, 0x04, 0x00, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00 });
    return VariableFrame(PpiExchangeStation, FcRequest, pdu);
}

PpiBytes PpiSetupJob()
{
    // Unlike the other jobs this one carries reference 0xCCC1 and goes out from PpiCommandStation.
    PpiBytes pdu = PduHeader(0x01, 0xCCC1, 8, 0);
    pdu.insert(pdu.end(), { 0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x03, 0xC0 });
    return VariableFrame(PpiCommandStation, FcRequest, pdu);
}

PpiBytes PpiProgramJob(bool start)
{
    // The declared parameter length matches what follows: start has 1 + 6 + 3 + 1 + 9 = 20 bytes,
    // stop has 1 + 5 + 1 + 9 = 16.
    PpiBytes pdu = PduHeader(0x01, 0, start ? 20 : 16, 0);
    pdu.push_back(start ? 0x28 : 0x29);
    pdu.insert(pdu.end(), start ? 6 : 5, 0x00);
    if (start) {
        pdu.insert(pdu.end(), { 0xFD, 0x00, 0x00 });
    }
    pdu.push_back(9);
    for (char c : { 'P', '_', 'P', 'R', 'O', 'G', 'R', 'A', 'M' }) {
        pdu.push_back(static_cast<std::uint8_t>(c));
    }
    return VariableFrame(PpiCommandStation, FcRequestToggled, pdu);
}

PpiBytes PpiEndJob()
{
    // Same parameter block as the write job, with six data bytes.
    PpiBytes pdu = PduHeader(0x07, 0, static_cast<unsigned>(UserdataParams.size()), 6);
    pdu.insert(pdu.end(), UserdataParams.begin(), UserdataParams.end());
    pdu.insert(pdu.end(), { 0xFF, 0x09, 0x00, 0x02, 0x02, 0x00 });
    return VariableFrame(PpiCommandStation, FcRequestToggled, pdu);
}

bool IsValidPpiFrame(std::span<const std::uint8_t> frame)
{
    // A short frame must be exactly six bytes, its FCS covering DA, SA and FC.
    if (frame.size() == 6 && frame[0] == StartShort) {
        return frame[5] == EndDelimiter && frame[4] == Sum(frame.subspan(1, 3));
    }
    if (frame.size() < 9 || frame[0] != StartVariable || frame[3] != StartVariable || frame[1] != frame[2]) {
        return false;
    }
    const std::size_t le = frame[1];
    // LE below 3 could not hold DA, SA and FC; the size check also rejects trailing bytes. For LE
    // 3 the frame is 9 bytes, with FCS at index 7 and the end at 8.
    if (le < 3 || frame.size() != le + 6) {
        return false;
    }
    return frame[le + 5] == EndDelimiter && frame[le + 4] == Sum(frame.subspan(4, le));
}

namespace {

// The size of the whole answer `bytes` begin with, once they hold it.
std::optional<std::size_t> WholeAnswerSize(std::span<const std::uint8_t> bytes)
{
    // Only the first byte, and for a variable frame the LE after it, decide the size; contents are
    // not checked here, so an unknown start byte or a partial answer gives nothing.
    if (bytes.empty()) {
        return std::nullopt;
    }
    std::size_t size = 0;
    if (bytes[0] == Acknowledgement) {
        size = 1;
    } else if (bytes[0] == StartShort) {
        size = 6;
    } else if (bytes[0] == StartVariable && bytes.size() >= 2) {
        size = static_cast<std::size_t>(bytes[1]) + 6;
    } else {
        return std::nullopt;
    }
    return bytes.size() >= size ? std::optional(size) : std::nullopt;
}

} // namespace

bool IsWholePpiAnswer(std::span<const std::uint8_t> bytes)
{
    return WholeAnswerSize(bytes).has_value();
}

bool IsPpiAnswerTo(std::span<const std::uint8_t> telegram, std::span<const std::uint8_t> reply)
{
    // The acknowledgement answers any telegram, a poll included.
    const std::optional<std::size_t> size = WholeAnswerSize(reply);
    if (!size || telegram.empty()) {
        return false;
    }
    const auto answer = reply.first(*size);
    if (answer[0] == Acknowledgement) {
        return true;
    }
    // Only a poll collects a frame, and only one sent to the station that polled.
    if (telegram[0] != StartShort || telegram.size() != 6 || !IsValidPpiFrame(answer)) {
        return false;
    }
    // The answer must go back to the poll's SA from the PLC: DA and SA sit at 1 and 2 in a short
    // frame and at 4 and 5 in a variable one.
    const std::uint8_t master = telegram[2];
    if (answer[0] == StartShort) {
        return answer[1] == master && answer[2] == PpiPlcStation;
    }
    return answer[4] == master && answer[5] == PpiPlcStation;
}

std::optional<PpiReadReply> ParsePpiReadReply(std::span<const std::uint8_t> reply)
{
    // A reply buffer may hold trailing bytes after the frame; take the frame LE gives.
    if (reply.size() < 9 || reply[0] != StartVariable) {
        return std::nullopt;
    }
    const std::size_t frameSize = static_cast<std::size_t>(reply[1]) + 6;
    if (frameSize > reply.size() || !IsValidPpiFrame(reply.first(frameSize))) {
        return std::nullopt;
    }
    // The PDU starts after 68 LE LE 68 DA SA FC and ends before FCS and the end byte, hence
    // frameSize - 9.
    const auto pdu = reply.subspan(7, frameSize - 9);
    // Ack_Data header: 32 03 00 00 ref ref plen plen dlen dlen class code.
    if (pdu.size() < 12 || pdu[0] != 0x32 || pdu[1] != 0x03 || pdu[10] != 0 || pdu[11] != 0) {
        return std::nullopt;
    }
    // The parameter block must be exactly the two bytes 04 02, and the data after it is read as
    // two items.
    const std::size_t paramLength = (pdu[6] << 8) | pdu[7];
    const std::size_t dataLength = (pdu[8] << 8) | pdu[9];
    if (12 + paramLength + dataLength != pdu.size() || paramLength != 2 || pdu[12] != 0x04
        || pdu[13] != 0x02) {
        return std::nullopt;
    }
    auto data = pdu.subspan(14);
    PpiReadReply result;
    for (int item = 0; item < 2; ++item) {
        if (data.size() < 4) {
            return std::nullopt;
        }
        const std::uint8_t returnCode = data[0];
        const std::uint8_t transport = data[1];
        std::size_t length = (data[2] << 8) | data[3];
        // For these transport sizes the length counts bits and is rounded up to bytes: 64 gives 8,
        // 16 gives 2.
        if (transport == 0x03 || transport == 0x04 || transport == 0x05) {
            length = (length + 7) / 8; // given in bits
        }
        if (4 + length > data.size()) {
            return std::nullopt;
        }
        const auto value = data.subspan(4, length);
        // An item the PLC refused is skipped, yet its length still moves on to the next item. A
        // 2-byte item 0x01 0x2C gives AQW0 = 300.
        if (returnCode == 0xFF) {
            if (item == 0 && length == 8) {
                std::array<std::uint8_t, 8> bytes {};
                std::copy(value.begin(), value.end(), bytes.begin());
                result.OutputBytes = bytes;
            } else if (item == 1 && length == 2) {
                result.AnalogOutput0 = (value[0] << 8) | value[1];
            }
        }
        // Items after the first start on an even offset.
        std::size_t next = 4 + length;
        // After an odd-length first item one fill byte is skipped if present: length 1 moves the
        // next item from offset 5 to 6.
        if (item == 0 && (length % 2) != 0 && next < data.size()) {
            ++next;
        }
        data = data.subspan(next);
    }
    return result;
}

} // namespace morvane::links
