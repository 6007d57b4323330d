// The compare contacts: "LD", "A" or "O", a width letter (B, W, D, R) and a relation, as in
// "LDB=", "AW>=", "OD<>", "LDR<". They compare IN1 with IN2 and load, AND or OR the outcome
// into the top of the logic stack.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/CompareForm.h"
#include "quarel/engine/instructions/LogicStackOps.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/plc/Plc.h"

#include <cmath>

namespace quarel::engine {

namespace {

using Combine = ContactJoin;

// The two characters at the column decide the relation. "=" gives Equal whatever follows it. ">"
// needs "=" or a space after it. "<" takes "=", ">" or a space. Anything else gives None. Example:
// for "AW>=" with column 2 the pair is '>' '=', giving GreaterOrEqual.
Relation ReadRelation(LineView line, int column)
{
    const char first = line[column];
    const char second = line[column + 1];
    if (first == '=')
        return Relation::Equal;
    if (first == '>')
        return second == '=' ? Relation::GreaterOrEqual : second == ' ' ? Relation::Greater : Relation::None;
    if (first == '<') {
        if (second == '=')
            return Relation::LessOrEqual;
        if (second == '>')
            return Relation::NotEqual;
        return second == ' ' ? Relation::Less : Relation::None;
    }
    return Relation::None;
}

// None holds for no pair of values.
template <typename T> bool Holds(Relation relation, T a, T b)
{
    switch (relation) {
    case Relation::Equal:
        return a == b;
    case Relation::GreaterOrEqual:
        return a >= b;
    case Relation::LessOrEqual:
        return a <= b;
    case Relation::NotEqual:
        return a != b;
    case Relation::Greater:
        return a > b;
    case Relation::Less:
        return a < b;
    case Relation::None:
        break;
    }
    return false;
}

// The value rounded to single precision; a magnitude beyond its range is infinite.
float ToSingle(double value)
{
    // Magnitudes at or beyond 2^128 are turned into infinities here instead of being passed to the
    // cast.
    constexpr double Limit = 340282366920938463463374607431768211456.0; // 2^128
    if (value >= Limit)
        return INFINITY;
    if (value <= -Limit)
        return -INFINITY;
    return static_cast<float>(value);
}

// This reads a 16-bit pattern as a signed INT: 65535 gives -1, and 32768 gives -32768.
int SignedWord(int pattern)
{
    return pattern >= 32768 ? pattern - 65536 : pattern;
}

struct CompareArgs {
    Combine How;
    Relation Holds;
    OperandSequence Operands; // IN1, IN2
};

// B compares the byte values as they are, W compares signed words, D compares signed 32-bit
// values, and R compares both values rounded to single precision. Example: "LDW<" with 65535 and 1
// compares -1 < 1, which holds.
template <char Width> bool Compares(Relation relation, const OperandSequence::Values& v)
{
    if constexpr (Width == 'B')
        return Holds(relation, static_cast<int>(v.Int[0]), static_cast<int>(v.Int[1]));
    else if constexpr (Width == 'W')
        return Holds(
            relation, SignedWord(static_cast<int>(v.Int[0])), SignedWord(static_cast<int>(v.Int[1])));
    else if constexpr (Width == 'D')
        return Holds(relation, static_cast<std::int32_t>(v.Int[0]), static_cast<std::int32_t>(v.Int[1]));
    else
        return Holds(relation, ToSingle(v.Real[0]), ToSingle(v.Real[1]));
}

template <char Width> bool Compare(PlcState& s, CompareArgs& a)
{
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    return Compares<Width>(a.Holds, v);
}

// IN1 and IN2 of the width, as the decoder reads them.
void ReadOperands(LineView line, char width, OperandSequence& ops)
{
    // Both operands have the same width, 1, 2 or 4 bytes, or real for R. The decoder and
    // CompareHoldsNow both read through this, so the two read a line alike.
    switch (width) {
    case 'B':
        ops.First(line, 1);
        ops.Second(line, 1);
        break;
    case 'W':
        ops.First(line, 2);
        ops.Second(line, 2);
        break;
    case 'D':
        ops.First(line, 4);
        ops.Second(line, 4);
        break;
    default:
        ops.RealFirst(line);
        ops.RealSecond(line);
        break;
    }
    ops.Seal();
}

template <char Width> void RunCompare(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    CompareArgs& a = step.Args<CompareArgs>();
    // A load pushes first, so its result replaces a fresh top. With relation None the operands are
    // still read and the pushed top is left as it was.
    if (a.How == Combine::Load)
        LogicStackOps::PushLogicStack(s.LogicStack);
    const bool holds = Compare<Width>(s, a);
    if (a.Holds == Relation::None)
        return;
    int& top = s.LogicStack[0];
    switch (a.How) {
    case Combine::Load:
        top = holds ? 1 : 0;
        break;
    case Combine::And:
        if (!holds)
            top = 0;
        break;
    case Combine::Or:
        if (holds)
            top = 1;
        break;
    }
}

} // namespace

std::optional<CompareForm> ReadCompareForm(LineView line)
{
    CompareForm form {};
    // LD puts the width letter in column 2, A and O put it in column 1, and the relation follows
    // the width letter.
    int widthColumn = 1;
    switch (line[0]) {
    case 'L':
        if (line[1] != 'D')
            return std::nullopt;
        form.How = Combine::Load;
        widthColumn = 2;
        break;
    case 'A':
        form.How = Combine::And;
        break;
    case 'O':
        form.How = Combine::Or;
        break;
    default:
        return std::nullopt;
    }
    form.Width = line[widthColumn];
    const char width = form.Width;
    if (width != 'B' && width != 'W' && width != 'D' && width != 'R')
        return std::nullopt;
    // "ORB", "ORW" and "ORD" are word logic.
    if (width == 'R' && form.How == Combine::Or && line[2] != '<' && line[2] != '>' && line[2] != '=')
        return std::nullopt;
    form.Holds = ReadRelation(line, widthColumn + 1);
    return form;
}

void DecodeCompareContacts(DecodeContext& c)
{
    const LineView line = c.Line;
    const std::optional<CompareForm> form = ReadCompareForm(line);
    if (!form)
        return;
    CompareArgs a {};
    a.How = form->How;
    a.Holds = form->Holds;
    const char width = form->Width;
    ReadOperands(line, width, a.Operands);
    // The run function is fixed per width at decode, so a run never switches on the letter.
    const Step::RunFunction run = width == 'B' ? &RunCompare<'B'>
        : width == 'W'                         ? &RunCompare<'W'>
        : width == 'D'                         ? &RunCompare<'D'>
                                               : &RunCompare<'R'>;
    // Width R needs Level1, and "<>", ">" and "<" need a 22x CPU. "LDR<" on a CPU 212 fails both
    // gates.
    const bool newerRelation
        = a.Holds == Relation::NotEqual || a.Holds == Relation::Greater || a.Holds == Relation::Less;
    Step& step = c.Add(Family::CompareContacts, 0, run, a);
    step.NotExecutable
        = (width == 'R' && c.Lacks(CpuGate::Level1)) || (newerRelation && c.Lacks(CpuGate::Cpu22x));
    step.Quiet = a.Operands.Fixed();
}

// This reads through Peek with the given locals and pushes nothing onto the logic stack. It gives
// nothing when Peek cannot resolve an operand.
std::optional<bool> CompareHoldsNow(const PlcState& s, LineView line, const LocalMemory* locals)
{
    const std::optional<CompareForm> form = ReadCompareForm(line);
    if (!form || form->Holds == Relation::None)
        return std::nullopt;
    OperandSequence ops;
    ReadOperands(line, form->Width, ops);
    OperandSequence::Values v;
    if (!ops.Peek(s, v, locals))
        return std::nullopt;
    switch (form->Width) {
    case 'B':
        return Compares<'B'>(form->Holds, v);
    case 'W':
        return Compares<'W'>(form->Holds, v);
    case 'D':
        return Compares<'D'>(form->Holds, v);
    default:
        return Compares<'R'>(form->Holds, v);
    }
}

} // namespace quarel::engine
