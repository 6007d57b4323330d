// Integer and real arithmetic boxes. In the two-operand forms the second operand is input and
// destination ("+I IN1, OUT" writes IN1 + OUT to OUT). Integer results wrap in 32 bits; the
// flags of SMB1 come from the result as computed, before the store cuts it to its width.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"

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

void ByteFlags(PlcState& s, int result)
{
    ResultFlags::Set(s, result == 0, result > 255, false);
}

void WordFlags(PlcState& s, std::int32_t result)
{
    ResultFlags::Set(s, result == 0, result > 65535, result < 0);
}

void DwordFlags(PlcState& s, std::int32_t result)
{
    ResultFlags::Set(s, result == 0, false, result < 0);
}

void RealFlags(PlcState& s, double result)
{
    ResultFlags::Set(s, result == 0.0, false, result < 0.0);
}

// The word boxes: IN1 and OUT as words, the result to OUT.
void WordBox(PlcState& s, Op op)
{
    OperandReader reader(s);
    const int in1 = reader.ReadWordOperand1();
    const int out = reader.ReadWordOperand2();
    int result = 0;
    switch (op) {
    case Op::AddInt:
        result = in1 + out;
        break;
    case Op::SubInt:
        result = out - in1;
        break;
    case Op::MulInt:
        result = SignedWord(in1) * SignedWord(out);
        break;
    default: // DivInt
        if (in1 == 0) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        result = SignedWord(out) / SignedWord(in1);
        break;
    }
    OperandStore(s).StoreWord(s.SecondOperandNumber, result);
    WordFlags(s, result);
}

void DwordBox(PlcState& s, Op op)
{
    OperandReader reader(s);
    const std::int32_t in1 = reader.ReadDwordOperand1();
    const std::int32_t out = reader.ReadDwordOperand2();
    const auto a = static_cast<std::uint32_t>(in1);
    const auto b = static_cast<std::uint32_t>(out);
    std::int32_t result = 0;
    switch (op) {
    case Op::AddDint:
        result = Wrap(a + b);
        break;
    case Op::SubDint:
        result = Wrap(b - a);
        break;
    case Op::MulDint:
        result = Wrap(a * b);
        break;
    default: // DivDint
        if (in1 == 0 || (out == INT32_MIN && in1 == -1)) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        result = out / in1;
        break;
    }
    OperandStore(s).StoreDword(s.SecondOperandNumber, result);
    DwordFlags(s, result);
}

// MUL and DIV: a word IN1 and the low word of the double word OUT, both signed.
void MixedBox(PlcState& s, Op op)
{
    OperandReader reader(s);
    const int in1 = SignedWord(reader.ReadWordOperand1());
    const int low
        = SignedWord(static_cast<int>(static_cast<std::uint32_t>(reader.ReadDwordOperand2()) & 0xFFFFu));
    std::int32_t result;
    if (op == Op::Mul) {
        result = in1 * low;
    } else {
        if (in1 == 0) {
            ResultFlags::SetDivideByZero(s);
            return;
        }
        const int quotient = low / in1;
        const int remainder = low % in1;
        result = Wrap(((static_cast<std::uint32_t>(remainder) & 0xFFFFu) << 16)
            | (static_cast<std::uint32_t>(quotient) & 0xFFFFu));
    }
    OperandStore(s).StoreDword(s.SecondOperandNumber, result);
    WordFlags(s, result);
}

void RealBox(PlcState& s, Op op)
{
    OperandReader reader(s);
    const double in = reader.ReadRealOperand1();
    const double out = reader.ReadRealOperand2();
    double result;
    switch (op) {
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
void Step(PlcState& s, Op op)
{
    OperandReader reader(s);
    OperandStore store(s);
    switch (op) {
    case Op::IncByte:
    case Op::DecByte: {
        const int v = reader.ReadByteOperand1();
        const int result = op == Op::IncByte ? v + 1 : v - 1;
        store.StoreByte(s.FirstOperandNumber, result);
        ByteFlags(s, result);
        break;
    }
    case Op::IncWord:
    case Op::DecWord: {
        s.SecondOperandColumn = 7;
        const int v = reader.ReadWordOperand2();
        const int result = op == Op::IncWord ? v + 1 : v - 1;
        store.StoreWord(s.SecondOperandNumber, result);
        WordFlags(s, result);
        break;
    }
    default: { // IncDword, DecDword
        s.SecondOperandColumn = 7;
        const auto v = static_cast<std::uint32_t>(reader.ReadDwordOperand2());
        const std::int32_t result = Wrap(op == Op::IncDword ? v + 1u : v - 1u);
        store.StoreDword(s.SecondOperandNumber, result);
        DwordFlags(s, result);
        break;
    }
    }
}

} // namespace

void Arithmetic(Plc& plc)
{
    PlcState& s = plc.State;
    const Member* member = Match(s.CurrentLine());
    if (!member)
        return;
    s.Flags.UnrecognisedFlag = 0;
    CheckCpuGate(s, member->Gate);
    if (s.LogicStack[0] != 1)
        return;
    switch (member->Operation) {
    case Op::AddInt:
    case Op::SubInt:
    case Op::MulInt:
    case Op::DivInt:
        WordBox(s, member->Operation);
        break;
    case Op::AddDint:
    case Op::SubDint:
    case Op::MulDint:
    case Op::DivDint:
        DwordBox(s, member->Operation);
        break;
    case Op::Mul:
    case Op::Div:
        MixedBox(s, member->Operation);
        break;
    case Op::IncByte:
    case Op::DecByte:
    case Op::IncWord:
    case Op::DecWord:
    case Op::IncDword:
    case Op::DecDword:
        Step(s, member->Operation);
        break;
    default:
        RealBox(s, member->Operation);
        break;
    }
}

} // namespace quarel::engine
