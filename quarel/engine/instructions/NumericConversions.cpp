// Conversions between byte, word, double-word and real values, between binary and BCD, and the
// bit-pattern conversions DECO, ENCO and SEG. ITB, DTI, ROUND and TRUNC report a value that does
// not fit in SM1.1, BCDI and IBCD an invalid BCD value in SM1.6: each writes its bit every time
// it acts, 1 on the failure and 0 otherwise, and leaves the other bits of SMB1.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/MemberTable.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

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

// A BCD word: every nibble a decimal digit.
bool IsBcd(int value)
{
    for (int shift = 0; shift < 16; shift += 4)
        if (((value >> shift) & 15) > 9)
            return false;
    return true;
}

struct ConversionArgs {
    Conversion Kind;
    OperandSequence Operands; // IN, and OUT where the conversion reads it
};

void RunConversion(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    ConversionArgs& a = step.Args<ConversionArgs>();
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    OperandStore store(s);
    auto in = [&] { return static_cast<int>(v.Int[0]); };
    switch (a.Kind) {
    case Conversion::Bti: {
        const int value = in();
        store.StoreWord(s.SecondOperandNumber, value);
        break;
    }
    case Conversion::Itb: {
        const int value = in();
        store.StoreByte(s.SecondOperandNumber, value);
        ResultFlags::Report(s, ResultFlags::Overflow, value > 255);
        break;
    }
    case Conversion::Itd: {
        const int value = in();
        store.StoreDword(s.SecondOperandNumber, static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
        break;
    }
    case Conversion::Dti: {
        // The word keeps the low 16 bits; SM1.1 when IN is no signed 16-bit number.
        const int value = in();
        store.StoreWord(s.SecondOperandNumber, value);
        ResultFlags::Report(s, ResultFlags::Overflow, value < -32768 || value > 32767);
        break;
    }
    case Conversion::Dtr: {
        const int value = in();
        store.StoreReal(s.SecondOperandNumber, static_cast<double>(value));
        break;
    }
    case Conversion::Round:
    case Conversion::Trunc: {
        const double value = v.Real[0];
        // ROUND takes a half away from zero; a result outside the double integers is not stored.
        const std::optional<std::int32_t> result
            = ToDoubleInteger(a.Kind == Conversion::Round ? std::round(value) : std::trunc(value));
        if (result)
            store.StoreDword(s.SecondOperandNumber, *result);
        ResultFlags::Report(s, ResultFlags::Overflow, !result);
        break;
    }
    case Conversion::Bcdi: {
        // A word with a nibble above 9 is no BCD: it stays as it is and SM1.6 reports it.
        const int value = in();
        const bool valid = IsBcd(value);
        if (valid)
            store.StoreWord(s.FirstOperandNumber, BcdToInt(value));
        ResultFlags::Report(s, ResultFlags::InvalidBcd, !valid);
        break;
    }
    case Conversion::Ibcd: {
        // Four BCD digits hold 0..9999; a larger value stays as it is and SM1.6 reports it.
        const int value = in();
        const bool valid = value >= 0 && value <= 9999;
        if (valid)
            store.StoreWord(s.FirstOperandNumber, IntToBcd(value));
        ResultFlags::Report(s, ResultFlags::InvalidBcd, !valid);
        break;
    }
    case Conversion::Deco: {
        const int value = in();
        store.StoreWord(s.SecondOperandNumber, 1 << (value & 15));
        break;
    }
    case Conversion::Enco: {
        const int value = in();
        store.StoreByte(s.SecondOperandNumber, LowestSetBit(value));
        break;
    }
    case Conversion::Seg: {
        const int value = in();
        store.StoreByte(s.SecondOperandNumber, SegmentPatterns[value & 15]);
        break;
    }
    }
}

// The widths of IN and OUT of each conversion; 0 for an OUT it does not read.
struct Widths {
    int In;
    int Out;
};

Widths WidthsOf(Conversion kind)
{
    switch (kind) {
    case Conversion::Bti:
        return { 1, 2 };
    case Conversion::Itb:
        return { 2, 1 };
    case Conversion::Itd:
        return { 2, 4 };
    case Conversion::Dti:
        return { 4, 2 };
    case Conversion::Dtr:
    case Conversion::Round:
    case Conversion::Trunc:
        return { 4, 4 };
    case Conversion::Bcdi:
    case Conversion::Ibcd:
        return { 2, 0 };
    case Conversion::Deco:
        return { 1, 2 };
    case Conversion::Enco:
        return { 2, 1 };
    case Conversion::Seg:
        return { 1, 1 };
    }
    return { 1, 1 };
}

} // namespace

void DecodeNumericConversions(DecodeContext& c)
{
    const LineView line = c.Line;
    const Member* member = MemberTable::Find(Members, line);
    if (!member)
        return;
    ConversionArgs a {};
    a.Kind = member->Kind;
    const Widths widths = WidthsOf(a.Kind);
    OperandSequence& ops = a.Operands;
    if (a.Kind == Conversion::Round || a.Kind == Conversion::Trunc)
        ops.RealFirst(line);
    else
        ops.First(line, widths.In);
    if (a.Kind == Conversion::Dtr)
        ops.RealSecond(line);
    else if (widths.Out != 0)
        ops.Second(line, widths.Out);
    ops.Seal();
    // Operands the line names itself, each inside its area: the store goes where one was read.
    Step& step = c.Add(Family::NumericConversions, 0, &RunConversion, a);
    step.NotExecutable = c.Lacks(member->Gate);
    step.Quiet = a.Operands.Fixed();
}

} // namespace quarel::engine
