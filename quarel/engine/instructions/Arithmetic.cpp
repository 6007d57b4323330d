// Integer and real arithmetic boxes. In the two-operand forms the second operand is input and
// destination ("+I IN1, OUT" writes IN1 + OUT to OUT). Integer results wrap in 32 bits and reach
// the store as computed. The flags of SMB1 read words and double words as signed numbers, as the
// PLC does: SM1.1 when the true result does not fit the width, SM1.0 and SM1.2 from the value the
// width keeps. A real result that is not a number, infinite or too large for a real (what the
// real store writes as infinity) sets SM1.1 and clears SM1.0 and SM1.2. The divisions write SM1.3
// each time they act: a division by zero sets it, stores nothing and leaves SM1.0..SM1.2; any
// other division clears it.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace quarel::engine {

namespace {

enum class Op {
    AddInt,
    SubInt,
    AddDint,
    SubDint,
    AddReal,
    SubReal,
    Mul,
    Div,
    MulInt,
    DivInt,
    MulDint,
    DivDint,
    MulReal,
    DivReal,
    Sqrt,
    Sin,
    Cos,
    Tan,
    Ln,
    Exp,
    IncByte,
    DecByte,
    IncWord,
    DecWord,
    IncDword,
    DecDword,
};

struct Member {
    std::string_view Mnemonic; // with its blank where one must follow
    Op Operation;
    CpuGate Gate;
};

// Members with the same first character stand together.
constexpr Member Members[] = {
    { "+I ", Op::AddInt, CpuGate::Every },
    { "+D ", Op::AddDint, CpuGate::Every },
    { "+R ", Op::AddReal, CpuGate::Level1 },
    { "-I ", Op::SubInt, CpuGate::Every },
    { "-D ", Op::SubDint, CpuGate::Every },
    { "-R ", Op::SubReal, CpuGate::Level1 },
    { "*I ", Op::MulInt, CpuGate::Cpu22x },
    { "*D ", Op::MulDint, CpuGate::Cpu22x },
    { "*R", Op::MulReal, CpuGate::Level1 },
    { "/I ", Op::DivInt, CpuGate::Cpu22x },
    { "/D ", Op::DivDint, CpuGate::Cpu22x },
    { "/R", Op::DivReal, CpuGate::Level1 },
    { "MUL ", Op::Mul, CpuGate::Every },
    { "DIV ", Op::Div, CpuGate::Every },
    { "DECB ", Op::DecByte, CpuGate::Level2 },
    { "DECW ", Op::DecWord, CpuGate::Every },
    { "DECD ", Op::DecDword, CpuGate::Every },
    { "SQRT", Op::Sqrt, CpuGate::Level1 },
    { "SIN", Op::Sin, CpuGate::Cpu22x },
    { "COS", Op::Cos, CpuGate::Cpu22x },
    { "TAN", Op::Tan, CpuGate::Cpu22x },
    { "LN ", Op::Ln, CpuGate::Cpu22x },
    { "EXP", Op::Exp, CpuGate::Cpu22x },
    { "INCB ", Op::IncByte, CpuGate::Level2 },
    { "INCW ", Op::IncWord, CpuGate::Every },
    { "INCD ", Op::IncDword, CpuGate::Every },
};

// Where each first character's members begin in the table, and how many there are.
struct Group {
    std::uint8_t First = 0;
    std::uint8_t Count = 0;
};

constexpr std::array<Group, 256> Groups = [] {
    std::array<Group, 256> groups {};
    for (std::size_t i = 0; i < std::size(Members); ++i) {
        Group& g = groups[static_cast<unsigned char>(Members[i].Mnemonic[0])];
        if (g.Count == 0)
            g.First = static_cast<std::uint8_t>(i);
        ++g.Count;
    }
    return groups;
}();

const Member* Match(LineView line)
{
    const Group g = Groups[line.Code(0)];
    for (int i = g.First; i < g.First + g.Count; ++i)
        if (Members[i].Mnemonic[1] == line[1] && line.StartsWith(Members[i].Mnemonic))
            return &Members[i];
    return nullptr;
}

int SignedWord(int pattern)
{
    return pattern >= 32768 ? pattern - 65536 : pattern;
}

std::int32_t Wrap(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

// Bytes are unsigned: SM1.1 when the result wraps past either end, SM1.0 when the byte kept is 0.
void ByteFlags(PlcState& s, int result)
{
    ResultFlags::Set(s, (result & 0xFF) == 0, result < 0 || result > 255, false);
}

// The true result of a signed word operation.
void WordFlags(PlcState& s, std::int64_t result)
{
    const auto kept = static_cast<std::int16_t>(static_cast<std::uint16_t>(result & 0xFFFF));
    ResultFlags::Set(s, kept == 0, result < INT16_MIN || result > INT16_MAX, kept < 0);
}

// The true result of a signed double-word operation.
void DwordFlags(PlcState& s, std::int64_t result)
{
    const auto kept = static_cast<std::int32_t>(static_cast<std::uint32_t>(result & 0xFFFFFFFF));
    ResultFlags::Set(s, kept == 0, result < INT32_MIN || result > INT32_MAX, kept < 0);
}

// A real result the real store cannot keep: not a number, infinite, or of magnitude 2^128 or more
// (stored as the infinity pattern).
bool RealOverflows(double result)
{
    return !(std::fabs(result) < 0x1p128);
}

void RealFlags(PlcState& s, double result)
{
    if (RealOverflows(result))
        ResultFlags::Set(s, false, true, false);
    else
        ResultFlags::Set(s, result == 0.0, false, result < 0.0);
}

struct ArithmeticArgs {
    Op Operation;
    OperandSequence Operands; // IN1 and OUT; the increments OUT alone
};

// The word boxes: IN1 and OUT as words, the result to OUT.
void WordBox(PlcState& s, ArithmeticArgs& a)
{
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    const int in1 = static_cast<int>(v.Int[0]);
    const int out = static_cast<int>(v.Int[1]);
    // What is stored is computed on the words as read; the flags see them signed.
    int result = 0;
    int trueResult = 0;
    switch (a.Operation) {
    case Op::AddInt:
        result = in1 + out;
        trueResult = SignedWord(in1) + SignedWord(out);
        break;
    case Op::SubInt:
        result = out - in1;
        trueResult = SignedWord(out) - SignedWord(in1);
        break;
    case Op::MulInt:
        result = SignedWord(in1) * SignedWord(out);
        trueResult = result;
        break;
    default: // DivInt
        if (in1 == 0) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        result = SignedWord(out) / SignedWord(in1);
        trueResult = result;
        ResultFlags::ClearDivideByZero(s);
        break;
    }
    OperandStore(s).StoreWord(s.SecondOperandNumber, result);
    WordFlags(s, trueResult);
}

void DwordBox(PlcState& s, ArithmeticArgs& a)
{
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    const auto in1 = static_cast<std::int32_t>(v.Int[0]);
    const auto out = static_cast<std::int32_t>(v.Int[1]);
    const auto x = static_cast<std::uint32_t>(in1);
    const auto y = static_cast<std::uint32_t>(out);
    const std::int64_t wide1 = in1;
    const std::int64_t wideOut = out;
    std::int32_t result = 0;
    std::int64_t trueResult = 0;
    switch (a.Operation) {
    case Op::AddDint:
        result = Wrap(x + y);
        trueResult = wide1 + wideOut;
        break;
    case Op::SubDint:
        result = Wrap(y - x);
        trueResult = wideOut - wide1;
        break;
    case Op::MulDint:
        result = Wrap(x * y);
        trueResult = wide1 * wideOut;
        break;
    default: // DivDint
        if (in1 == 0 || (out == INT32_MIN && in1 == -1)) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        result = out / in1;
        trueResult = result;
        ResultFlags::ClearDivideByZero(s);
        break;
    }
    OperandStore(s).StoreDword(s.SecondOperandNumber, result);
    DwordFlags(s, trueResult);
}

// MUL and DIV: a word IN1 and the low word of the double word OUT, both signed. The 32-bit
// result is exact, so it never overflows.
void MixedBox(PlcState& s, ArithmeticArgs& a)
{
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    const int in1 = SignedWord(static_cast<int>(v.Int[0]));
    const int low = SignedWord(static_cast<int>(v.Int[1] & 0xFFFFu));
    std::int32_t result;
    if (a.Operation == Op::Mul) {
        result = in1 * low;
    } else {
        if (in1 == 0) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        ResultFlags::ClearDivideByZero(s);
        const int quotient = low / in1;
        const int remainder = low % in1;
        result = Wrap(((static_cast<std::uint32_t>(remainder) & 0xFFFFu) << 16)
            | (static_cast<std::uint32_t>(quotient) & 0xFFFFu));
    }
    OperandStore(s).StoreDword(s.SecondOperandNumber, result);
    DwordFlags(s, result);
}

void RealBox(PlcState& s, ArithmeticArgs& a)
{
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    const double in = v.Real[0];
    const double out = v.Real[1];
    double result;
    switch (a.Operation) {
    case Op::AddReal:
        result = in + out;
        break;
    case Op::SubReal:
        result = out - in;
        break;
    case Op::MulReal:
        result = in * out;
        break;
    case Op::DivReal:
        // By 0.0 or -0.0: as the integer divisions by zero.
        if (in == 0.0) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        ResultFlags::ClearDivideByZero(s);
        result = out / in;
        break;
    case Op::Sqrt:
        result = std::sqrt(in);
        break;
    case Op::Sin:
        result = std::sin(in);
        break;
    case Op::Cos:
        result = std::cos(in);
        break;
    case Op::Tan:
        result = std::tan(in);
        break;
    case Op::Ln:
        result = std::log(in);
        break;
    default: // Exp
        result = std::exp(in);
        break;
    }
    OperandStore(s).StoreReal(s.SecondOperandNumber, result);
    RealFlags(s, result);
}

// The increments have one operand, read and written.
// The increments of words and double words read their operand as a second one, from column 7.
void IncrementBox(PlcState& s, ArithmeticArgs& a)
{
    OperandSequence::Values values;
    a.Operands.Run(s, values);
    OperandStore store(s);
    switch (a.Operation) {
    case Op::IncByte:
    case Op::DecByte: {
        const int v = static_cast<int>(values.Int[0]);
        const int result = a.Operation == Op::IncByte ? v + 1 : v - 1;
        store.StoreByte(s.FirstOperandNumber, result);
        ByteFlags(s, result);
        break;
    }
    case Op::IncWord:
    case Op::DecWord: {
        const int v = static_cast<int>(values.Int[1]);
        const int step = a.Operation == Op::IncWord ? 1 : -1;
        store.StoreWord(s.SecondOperandNumber, v + step);
        WordFlags(s, SignedWord(v) + step);
        break;
    }
    default: { // IncDword, DecDword
        const std::uint32_t v = values.Int[1];
        const bool up = a.Operation == Op::IncDword;
        store.StoreDword(s.SecondOperandNumber, Wrap(up ? v + 1u : v - 1u));
        DwordFlags(s, std::int64_t { Wrap(v) } + (up ? 1 : -1));
        break;
    }
    }
}

template <void (*Box)(PlcState&, ArithmeticArgs&)> void RunBox(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] == 1)
        Box(s, step.Args<ArithmeticArgs>());
}

} // namespace

void DecodeArithmetic(DecodeContext& c)
{
    const Member* member = Match(c.Line);
    if (!member)
        return;
    const LineView line = c.Line;
    ArithmeticArgs a {};
    a.Operation = member->Operation;
    Step::RunFunction run;
    OperandSequence& ops = a.Operands;
    switch (member->Operation) {
    case Op::AddInt:
    case Op::SubInt:
    case Op::MulInt:
    case Op::DivInt:
        ops.First(line, 2);
        ops.Second(line, 2);
        run = &RunBox<&WordBox>;
        break;
    case Op::AddDint:
    case Op::SubDint:
    case Op::MulDint:
    case Op::DivDint:
        ops.First(line, 4);
        ops.Second(line, 4);
        run = &RunBox<&DwordBox>;
        break;
    case Op::Mul:
    case Op::Div:
        ops.First(line, 2);
        ops.Second(line, 4);
        run = &RunBox<&MixedBox>;
        break;
    case Op::IncByte:
    case Op::DecByte:
        ops.First(line, 1);
        run = &RunBox<&IncrementBox>;
        break;
    case Op::IncWord:
    case Op::DecWord:
        ops.SetSecondColumn(7);
        ops.Second(line, 2);
        run = &RunBox<&IncrementBox>;
        break;
    case Op::IncDword:
    case Op::DecDword:
        ops.SetSecondColumn(7);
        ops.Second(line, 4);
        run = &RunBox<&IncrementBox>;
        break;
    default:
        ops.RealFirst(line);
        ops.RealSecond(line);
        run = &RunBox<&RealBox>;
        break;
    }
    ops.Seal();
    // Operands the line names itself, each inside its area: the store goes where one was read.
    Step& step = c.Add(Family::Arithmetic, 0, run, a);
    step.NotExecutable = c.Lacks(member->Gate);
    step.Quiet = a.Operands.Fixed();
}

} // namespace quarel::engine
