// Conversions between byte, word, double-word and real values, between binary and BCD, and the
// bit-pattern conversions DECO, ENCO and SEG. The members only ever set SM1.1 and SM1.6; they
// never clear a flag.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"
#include "quarel/engine/memory/RealBcd.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarel::engine {

namespace {

enum class Conversion { Bti, Itb, Itd, Dti, Dtr, Round, Trunc, Bcdi, Ibcd, Deco, Enco, Seg };

struct Member {
    std::string_view Mnemonic;
    Conversion Kind;
    CpuGate Gate;
};

constexpr Member Members[] = {
    { "BTI ", Conversion::Bti, CpuGate::Level2 },
    { "ITB ", Conversion::Itb, CpuGate::Level2 },
    { "ITD ", Conversion::Itd, CpuGate::Level2 },
    { "DTI ", Conversion::Dti, CpuGate::Level2 },
    { "DTR ", Conversion::Dtr, CpuGate::Level1 },
    { "ROUND ", Conversion::Round, CpuGate::Level2 },
    { "TRUNC ", Conversion::Trunc, CpuGate::Level1 },
    { "BCDI ", Conversion::Bcdi, CpuGate::Every },
    { "IBCD ", Conversion::Ibcd, CpuGate::Every },
    { "DECO ", Conversion::Deco, CpuGate::Every },
    { "ENCO ", Conversion::Enco, CpuGate::Every },
    { "SEG ", Conversion::Seg, CpuGate::Every },
};

// Segments a (bit 0) to g (bit 6) showing 0-9 and A, b, C, d, E, F.
constexpr int SegmentPatterns[16]
    = { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x67, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71 };

constexpr int Sm1Overflow = 1;
constexpr int Sm1BcdInvalid = 6;

// A real as a double integer, or nothing when it lies outside the double-integer range.
std::optional<std::int32_t> ToDoubleInteger(double value)
{
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The number of the lowest set bit, 0 when none is set.
int LowestSetBit(int value)
{
    for (int bit = 0; bit < 16; ++bit)
        if ((value >> bit) & 1)
            return bit;
    return 0;
}

void SetSm1(PlcState& s, int bit)
{
    s.Memory.SetCellBit(Area::SM, 1, bit, 1);
}

void Convert(PlcState& s, Conversion kind)
{
    OperandReader reader(s);
    OperandStore store(s);
    switch (kind) {
    case Conversion::Bti: {
        const int in = reader.ReadByteOperand1();
        reader.ReadWordOperand2();
        store.StoreWord(s.SecondOperandNumber, in);
        break;
    }
    case Conversion::Itb: {
        const int in = reader.ReadWordOperand1();
        reader.ReadByteOperand2();
        store.StoreByte(s.SecondOperandNumber, in);
        if (in > 255)
            SetSm1(s, Sm1Overflow);
        break;
    }
    case Conversion::Itd: {
        const int in = reader.ReadWordOperand1();
        reader.ReadDwordOperand2();
        store.StoreDword(s.SecondOperandNumber, static_cast<std::int16_t>(static_cast<std::uint16_t>(in)));
        break;
    }
    case Conversion::Dti: {
        const std::int32_t in = reader.ReadDwordOperand1();
        reader.ReadWordOperand2();
        store.StoreWord(s.SecondOperandNumber, in);
        if (in > 65535)
            SetSm1(s, Sm1Overflow);
        break;
    }
    case Conversion::Dtr: {
        const std::int32_t in = reader.ReadDwordOperand1();
        reader.ReadRealOperand2();
        store.StoreReal(s.SecondOperandNumber, static_cast<double>(in));
        break;
    }
    case Conversion::Round:
    case Conversion::Trunc: {
        const double in = reader.ReadRealOperand1();
        reader.ReadDwordOperand2();
        // ROUND takes a half away from zero; a result outside the double integers is not stored.
        const std::optional<std::int32_t> result
            = ToDoubleInteger(kind == Conversion::Round ? std::round(in) : std::trunc(in));
        if (result)
            store.StoreDword(s.SecondOperandNumber, *result);
        else
            SetSm1(s, Sm1Overflow);
        break;
    }
    case Conversion::Bcdi: {
        const int in = reader.ReadWordOperand1();
        int result = BcdToInt(in);
        if (result == 0)
            result = in;
        store.StoreWord(s.FirstOperandNumber, result);
        if (result > 0x9999)
            SetSm1(s, Sm1BcdInvalid);
        break;
    }
    case Conversion::Ibcd: {
        const int in = reader.ReadWordOperand1();
        store.StoreWord(s.FirstOperandNumber, IntToBcd(in));
        break;
    }
    case Conversion::Deco: {
        const int in = reader.ReadByteOperand1();
        reader.ReadWordOperand2();
        store.StoreWord(s.SecondOperandNumber, 1 << (in & 15));
        break;
    }
    case Conversion::Enco: {
        const int in = reader.ReadWordOperand1();
        reader.ReadByteOperand2();
        store.StoreByte(s.SecondOperandNumber, LowestSetBit(in));
        break;
    }
    case Conversion::Seg: {
        const int in = reader.ReadByteOperand1();
        reader.ReadByteOperand2();
        store.StoreByte(s.SecondOperandNumber, SegmentPatterns[in & 15]);
        break;
    }
    }
}

} // namespace

void NumericConversions(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    const Member* member = nullptr;
    for (const Member& m : Members) {
        if (m.Mnemonic[0] == line[0] && m.Mnemonic[1] == line[1] && line.StartsWith(m.Mnemonic)) {
            member = &m;
            break;
        }
    }
    if (!member)
        return;
    s.Flags.UnrecognisedFlag = 0;
    CheckCpuGate(s, member->Gate);
    if (s.LogicStack[0] != 1)
        return;
    Convert(s, member->Kind);
}

} // namespace quarel::engine
