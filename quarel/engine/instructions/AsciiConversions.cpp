// Numbers to and from character text in PLC memory, one character per byte: ATH packs hexadecimal
// characters into nibbles, HTA unpacks nibbles into characters, and ITA, DTA and RTA write an
// integer, a double integer or a real as a right-aligned field. The input is read again at the
// first operand's number after the readers have located it; characters are stored one byte at a
// time from the second operand on. Only ATH writes a special-memory bit: SM1.7, set for a
// character that is not hexadecimal and cleared when it meets none.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/MemberTable.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quarel::engine {

namespace {

enum class AsciiKind { Ath, Hta, Ita, Dta, Rta };

struct Member {
    std::string_view Mnemonic;
    AsciiKind Kind;
    CpuGate Gate;
};

constexpr Member Members[] = {
    { "ATH ", AsciiKind::Ath, CpuGate::Every },
    { "HTA ", AsciiKind::Hta, CpuGate::Every },
    { "ITA ", AsciiKind::Ita, CpuGate::Level2 },
    { "DTA ", AsciiKind::Dta, CpuGate::Level2 },
    { "RTA ", AsciiKind::Rta, CpuGate::Level2 },
};

constexpr int MaxLength = 255;
constexpr int Blank = ' ';

// The value of a hexadecimal character, or -1 for any other character.
int HexValue(int code)
{
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    if (code >= 'a' && code <= 'f')
        return code - 'a' + 10;
    return -1;
}

int HexCharacter(int nibble)
{
    return nibble < 10 ? '0' + nibble : 'A' + nibble - 10;
}

// FMT of ITA and DTA, and the low four bits of RTA's: 0 to 5 decimals, bit 3 for the comma.
bool AcceptedFormat(int format)
{
    return (format >= 0 && format <= 5) || (format >= 8 && format <= 13);
}

// The value divided by 10 to the power of decimals, with that many decimals, as printf's "%.*f"
// writes it; made from the integer itself, so no digit depends on a real's rounding.
std::string ScaledInteger(std::int64_t value, int decimals)
{
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t { 0 } - static_cast<std::uint64_t>(value)
                                             : static_cast<std::uint64_t>(value);
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    std::string text = std::to_string(magnitude / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % scale);
        text += '.';
        text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return negative ? "-" + text : text;
}

// A real in fixed-point notation with the given decimals, a half rounded away from zero. The
// exact binary value is printed far enough past the kept digits that a half is told apart from
// every value just below it.
std::string FixedReal(double value, int decimals)
{
    if (!std::isfinite(value)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return text;
    }
    constexpr int Extra = 40;
    const double magnitude = std::fabs(value);
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals + Extra, magnitude);
    std::string exact(static_cast<std::size_t>(length), '\0');
    std::snprintf(exact.data(), exact.size() + 1, "%.*f", decimals + Extra, magnitude);
    const std::size_t point = exact.find('.');
    std::string kept = exact.substr(0, decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point);
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            char& digit = kept[static_cast<std::size_t>(i)];
            if (digit == '.')
                continue;
            if (digit != '9') {
                ++digit;
                break;
            }
            digit = '0';
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    return std::signbit(value) ? "-" + kept : kept;
}

// The text right-aligned in a field of the width; a longer text is kept whole.
std::string RightAligned(const std::string& text, int width)
{
    const auto w = static_cast<std::size_t>(width);
    return text.size() < w ? std::string(w - text.size(), ' ') + text : text;
}

struct AsciiArgs {
    AsciiKind Kind;
    OperandSequence Operands; // IN, OUT and the third operand (LEN or FMT)
    DecodedRun InRun; // IN's run, read again at its number
};

class AsciiBox {
public:
    explicit AsciiBox(PlcState& s)
        : s_(s)
        , reader_(s)
        , store_(s)
    {
    }

    void Run(AsciiArgs& a)
    {
        run_ = &a.InRun;
        OperandSequence::Values v;
        a.Operands.Run(s_, v);
        in_ = s_.FirstOperandNumber;
        out_ = s_.SecondOperandNumber;
        const int third = static_cast<int>(v.Int[2]);
        switch (a.Kind) {
        case AsciiKind::Ath:
            HexToBytes(third);
            break;
        case AsciiKind::Hta:
            BytesToHex(third);
            break;
        case AsciiKind::Ita:
            IntegerField(third, 8, [this] {
                return static_cast<std::int16_t>(static_cast<std::uint16_t>(reader_.ReadWordAt(*run_, in_)));
            });
            break;
        case AsciiKind::Dta:
            IntegerField(third, 12, [this] { return reader_.ReadDwordAt(*run_, in_); });
            break;
        case AsciiKind::Rta:
            RealField(third);
            break;
        }
    }

private:
    static int Length(int len) { return len > MaxLength ? MaxLength : len; }

    void Put(int position, int code) { store_.StoreByte(out_ + position, code); }

    void PutText(const std::string& text, int width)
    {
        for (int i = 0; i < width; ++i)
            Put(i, static_cast<unsigned char>(text[static_cast<std::size_t>(i)]));
    }

    void PutBlanks(int count)
    {
        for (int i = 0; i < count; ++i)
            Put(i, Blank);
    }

    // Characters two to a byte, the first in the high nibble; an odd count leaves the low nibble
    // of the last byte as it was. The first character that is not hexadecimal ends the
    // conversion and sets SM1.7; a conversion that meets none clears it.
    void HexToBytes(int len)
    {
        const int count = Length(len);
        int packed = 0;
        for (int i = 0; i < count; ++i) {
            const int nibble = HexValue(reader_.ReadByteAt(*run_, in_ + i));
            if (nibble < 0) {
                ResultFlags::Report(s_, ResultFlags::IllegalCharacter, true);
                return;
            }
            if (i % 2 == 1)
                packed |= nibble;
            else if (i == count - 1)
                packed = nibble << 4 | (OutputByte(i / 2) & 0x0F);
            else
                packed = nibble << 4;
            store_.StoreByte(out_ + i / 2, packed);
        }
        ResultFlags::Report(s_, ResultFlags::IllegalCharacter, false);
    }

    // The byte a store at OUT + position would replace.
    int OutputByte(int position)
    {
        const Location& last = s_.LastOperandLocation;
        const long long delta = static_cast<long long>(out_) + position - s_.LastOperandNumber;
        return static_cast<int>(reader_.ReadLocation(OperandReader::Advance(last, delta, 1), 1) & 0xFFu);
    }

    // LEN characters from the nibbles of the bytes at IN, the high nibble of each byte first.
    void BytesToHex(int len)
    {
        const int count = Length(len);
        for (int i = 0; i < count; ++i) {
            const int byte = reader_.ReadByteAt(*run_, in_ + i / 2);
            Put(i, HexCharacter((i % 2 == 0) ? (byte >> 4) & 15 : byte & 15));
        }
    }

    template <typename ReadValue> void IntegerField(int format, int width, ReadValue readValue)
    {
        PutBlanks(width);
        if (!AcceptedFormat(format))
            return;
        const int decimals = format & 7;
        std::string text = RightAligned(ScaledInteger(readValue(), decimals), width);
        if (decimals > 0)
            text[static_cast<std::size_t>(width - 1 - decimals)] = (format & 8) ? ',' : '.';
        PutText(text, width);
    }

    void RealField(int format)
    {
        const int width = (format >> 4) & 15;
        const int low = format & 15;
        PutBlanks(width > 3 ? width : 3);
        if (width < 3 || !AcceptedFormat(low))
            return;
        const int decimals = low & 7;
        const double value = reader_.ReadRealAt(*run_, in_);
        int shown = decimals;
        if (decimals == 0) {
            if (!(value > -std::pow(10.0, width - 1) && value < std::pow(10.0, width)))
                return;
        } else if (width == 3) {
            // A field of three keeps a value of one digit: its range shrinks with the decimals.
            static constexpr double Lower[] = { 0, -10, -1, -0.1, -0.01, -0.001 };
            static constexpr double Upper[] = { 0, 100, 10, 1, 0.1, 0.01 };
            static constexpr int Shown[] = { 0, 1, 1, 3, 4, 4 };
            if (!(value > Lower[decimals] && value < Upper[decimals]))
                return;
            shown = Shown[decimals];
        }
        PutText(RightAligned(FixedReal(value, shown), width), width);
    }

    PlcState& s_;
    OperandReader reader_;
    OperandStore store_;
    const DecodedRun* run_ = nullptr;
    int in_ = 0;
    int out_ = 0;
};

void RunAscii(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    AsciiBox(s).Run(step.Args<AsciiArgs>());
}

} // namespace

void DecodeAsciiConversions(DecodeContext& c)
{
    const LineView line = c.Line;
    const Member* member = MemberTable::Find(Members, line);
    if (!member)
        return;
    AsciiArgs a {};
    a.Kind = member->Kind;
    const int width = (a.Kind == AsciiKind::Ath || a.Kind == AsciiKind::Hta) ? 1
        : a.Kind == AsciiKind::Ita                                           ? 2
                                                                             : 4;
    if (a.Kind == AsciiKind::Rta)
        a.Operands.RealFirst(line);
    else
        a.Operands.First(line, width);
    a.Operands.Second(line, 1);
    a.Operands.Third(line);
    a.Operands.Seal();
    a.InRun = OperandDecoder::Run(line, width);
    // Operands the line names itself, each inside its area: the store goes where one was read.
    Step& step = c.Add(Family::AsciiConversions, 0, &RunAscii, a);
    step.NotExecutable = c.Lacks(member->Gate);
    step.Quiet = a.Operands.Fixed();
}

} // namespace quarel::engine
