// AND, OR and exclusive OR of two bytes, words or double words, and the inversion of one. The
// result goes to the second (or only) operand; SM1.0 is set for a zero result and SM1.1 and
// SM1.2 are cleared.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/MemberTable.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

#include <cstdint>
#include <string_view>

namespace quarel::engine {

namespace {

enum class Logic { And, Or, Xor, Invert };

struct Member {
    std::string_view Mnemonic;
    Logic Operation;
    int Width;
};

// Width is the operand size in bytes (1, 2 or 4); it picks the store in RunLogic and, for the INV
// entries, the mask applied to the complement.
constexpr Member Members[] = {
    { "ANDB ", Logic::And, 1 },
    { "ANDW ", Logic::And, 2 },
    { "ANDD ", Logic::And, 4 },
    { "ORB ", Logic::Or, 1 },
    { "ORW ", Logic::Or, 2 },
    { "ORD ", Logic::Or, 4 },
    { "XORB ", Logic::Xor, 1 },
    { "XORW ", Logic::Xor, 2 },
    { "XORD ", Logic::Xor, 4 },
    { "INVB ", Logic::Invert, 1 },
    { "INVW ", Logic::Invert, 2 },
    { "INVD ", Logic::Invert, 4 },
};

struct LogicArgs {
    Logic Operation;
    int Width;
    // Operands fills v.Int[0] with IN1 and v.Int[1] with OUT when RunLogic runs it.
    OperandSequence Operands; // IN1 and OUT; INV reads OUT alone, from column 7
};

void RunLogic(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    // A power flow other than 1 on top of the logic stack skips the instruction completely:
    // nothing is stored and SM1.0 to SM1.2 keep their values.
    if (s.LogicStack[0] != 1)
        return;
    LogicArgs& a = step.Args<LogicArgs>();
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    std::uint32_t result;
    if (a.Operation == Logic::Invert) {
        // The complement of a 32-bit value also sets the bits above the operand, so it is cut to
        // the width: INVB of 0x0F gives ~0x0F = 0xFFFFFFF0, masked to 0xF0.
        const std::uint32_t mask = a.Width == 1 ? 0xFFu : a.Width == 2 ? 0xFFFFu : 0xFFFFFFFFu;
        result = ~v.Int[1] & mask;
    } else {
        const std::uint32_t in1 = v.Int[0];
        const std::uint32_t out = v.Int[1];
        result = a.Operation == Logic::And ? in1 & out : a.Operation == Logic::Or ? in1 | out : in1 ^ out;
    }
    OperandStore store(s);
    const int value = static_cast<int>(result);
    // The result is stored back at SecondOperandNumber, the OUT operand's number, through the
    // store that matches Width.
    if (a.Width == 1)
        store.StoreByte(s.SecondOperandNumber, value);
    else if (a.Width == 2)
        store.StoreWord(s.SecondOperandNumber, value);
    else
        store.StoreDword(s.SecondOperandNumber, value);
    // The zero test uses the stored value: ANDW of 16#00F0 with 16#0F0F gives 0, so SM1.0 is set.
    ResultFlags::Set(s, result == 0, false, false);
}

} // namespace

void DecodeWordLogic(DecodeContext& c)
{
    const LineView line = c.Line;
    const Member* member = MemberTable::Find(Members, line);
    if (!member)
        return;
    LogicArgs a {};
    a.Operation = member->Operation;
    a.Width = member->Width;
    // INV has no IN1, so its only operand begins at column 7, right after the mnemonic, and the
    // second operand is not placed after a first one.
    if (member->Operation == Logic::Invert)
        a.Operands.SetSecondColumn(7);
    else
        a.Operands.First(line, a.Width);
    a.Operands.Second(line, a.Width);
    a.Operands.Seal();
    Step& step = c.Add(Family::WordLogic, 0, &RunLogic, a);
    // Byte forms are marked not executable when the CPU lacks Level2; word and double-word forms
    // are never marked.
    step.NotExecutable = member->Width == 1 && c.Lacks(CpuGate::Level2);
    step.Quiet = a.Operands.Fixed();
}

} // namespace quarel::engine
