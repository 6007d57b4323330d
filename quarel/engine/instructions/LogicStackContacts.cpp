// Contacts and the stack instructions.

#include "quarel/engine/Plc.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/LogicStackOps.h"

namespace quarel::engine {

namespace {

enum class Combine { Load, And, Or };

// Where a contact takes its bit: the area named by the operand, or only input bits from the
// process image (LDI, LDNI) or from the front-panel switches (AI, ANI, OI, ONI).
enum class Source { Operand, ProcessInput, Switch };

struct ContactArgs {
    BitOperand Bit;
    bool ParameterError;
};

// Where the bit comes from: each contact's run function reads one place, chosen when the line
// is decoded.
enum class BitSource { I, Q, M, SM, V, L, T, C, Switch, None };

template <BitSource From> int ReadBit(const PlcState& s, const BitOperand& b)
{
    if constexpr (From == BitSource::I)
        return s.ProcessInputBits.Get(b.Byte, b.Bit);
    else if constexpr (From == BitSource::Q)
        return s.ProcessOutputBits.Get(b.Byte, b.Bit);
    else if constexpr (From == BitSource::M)
        return s.MarkerBits.Get(b.Byte, b.Bit);
    else if constexpr (From == BitSource::SM)
        return s.Memory.CellBit(Area::SM, b.Byte, b.Bit);
    else if constexpr (From == BitSource::V)
        return s.Memory.CellBit(Area::V, b.Byte, b.Bit);
    else if constexpr (From == BitSource::L)
        return s.Memory.CellBit(Area::L, b.Byte, b.Bit);
    else if constexpr (From == BitSource::T)
        return s.Timers.Get(b.Byte).Done;
    else if constexpr (From == BitSource::C)
        return s.Counters.Get(b.Byte).Done;
    else
        return s.InputSwitchImage.Get(b.Byte, b.Bit);
}

template <Combine C, bool Negate, BitSource From> void RunContact(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    const ContactArgs& a = step.Args<ContactArgs>();
    auto& stack = s.LogicStack;
    if constexpr (C == Combine::Load)
        LogicStackOps::PushLogicStack(stack);
    if (a.ParameterError)
        s.Flags.ParameterErrorFlag = 1;

    int& top = stack[0];
    if constexpr (From == BitSource::None) {
        // No bit: a load keeps the pushed copy, AND and OR leave the top, and the negated OR
        // gives 1.
        if constexpr (C == Combine::Load && Negate)
            top = top == 1 ? 0 : 1;
        else if constexpr (C == Combine::Or && Negate)
            top = 1;
    } else {
        const int v = ReadBit<From>(s, a.Bit);
        if constexpr (C == Combine::Load)
            top = Negate ? (v == 1 ? 0 : 1) : v;
        else if constexpr (C == Combine::And)
            top = (top == 1 && (Negate ? v != 1 : v == 1)) ? 1 : 0;
        else
            top = (top == 1 || (Negate ? v != 1 : v == 1)) ? 1 : 0;
    }
}

template <Combine C, bool Negate> Step::RunFunction ContactRun(BitSource from)
{
    switch (from) {
    case BitSource::I:
        return &RunContact<C, Negate, BitSource::I>;
    case BitSource::Q:
        return &RunContact<C, Negate, BitSource::Q>;
    case BitSource::M:
        return &RunContact<C, Negate, BitSource::M>;
    case BitSource::SM:
        return &RunContact<C, Negate, BitSource::SM>;
    case BitSource::V:
        return &RunContact<C, Negate, BitSource::V>;
    case BitSource::L:
        return &RunContact<C, Negate, BitSource::L>;
    case BitSource::T:
        return &RunContact<C, Negate, BitSource::T>;
    case BitSource::C:
        return &RunContact<C, Negate, BitSource::C>;
    case BitSource::Switch:
        return &RunContact<C, Negate, BitSource::Switch>;
    case BitSource::None:
        break;
    }
    return &RunContact<C, Negate, BitSource::None>;
}

BitSource SourceOf(BitArea area)
{
    switch (area) {
    case BitArea::I:
        return BitSource::I;
    case BitArea::Q:
        return BitSource::Q;
    case BitArea::M:
        return BitSource::M;
    case BitArea::SM:
        return BitSource::SM;
    case BitArea::V:
        return BitSource::V;
    case BitArea::L:
        return BitSource::L;
    case BitArea::T:
        return BitSource::T;
    case BitArea::C:
        return BitSource::C;
    case BitArea::Other:
        break;
    }
    return BitSource::None;
}

template <Combine C, bool Negate, Source From> void AddContact(DecodeContext& c)
{
    ContactArgs a {};
    BitSource source;
    if constexpr (From == Source::Operand) {
        a.Bit = BitOperand::Parse(c.Line, true);
        a.ParameterError = a.Bit.Where != BitArea::Other && !a.Bit.InRange(c.Ranges, false);
        source = SourceOf(a.Bit.Where);
    } else {
        // Any letter is checked as an input; only I reads one.
        a.Bit = BitOperand::ParseAsInput(c.Line);
        const bool input = a.Bit.Where == BitArea::I;
        a.Bit.Where = BitArea::I;
        a.ParameterError = !a.Bit.InRange(c.Ranges, false);
        source = !input ? BitSource::None : From == Source::Switch ? BitSource::Switch : BitSource::I;
    }
    c.Add(Family::LogicStackContacts, 0, ContactRun<C, Negate>(source), a).Quiet = !a.ParameterError;
}

void RunAndLoad(Plc& plc, Step&)
{
    auto& stack = plc.State.LogicStack;
    const int top = (stack[0] == 1 && stack[1] == 1) ? 1 : 0;
    LogicStackOps::PopLogicStack(stack);
    stack[0] = top;
}

void RunOrLoad(Plc& plc, Step&)
{
    auto& stack = plc.State.LogicStack;
    const int top = (stack[0] == 1 || stack[1] == 1) ? 1 : 0;
    LogicStackOps::PopLogicStack(stack);
    stack[0] = top;
}

void RunPush(Plc& plc, Step&)
{
    LogicStackOps::PushLogicStack(plc.State.LogicStack);
}

void RunRead(Plc& plc, Step&)
{
    auto& stack = plc.State.LogicStack;
    stack[0] = stack[1];
}

void RunPop(Plc& plc, Step&)
{
    LogicStackOps::PopLogicStack(plc.State.LogicStack);
}

void RunNot(Plc& plc, Step&)
{
    int& top = plc.State.LogicStack[0];
    top = top == 1 ? 0 : 1;
}

} // namespace

void DecodeLogicStackContacts(DecodeContext& c)
{
    const LineView line = c.Line;
    constexpr Family F = Family::LogicStackContacts;
    switch (line[0]) {
    case 'A':
        if (line.StartsWith("ALD"))
            c.Add(F, 0, &RunAndLoad).Quiet = true;
        else if (line.StartsWith("AENO")) {
            Step& step = c.Add(F);
            step.NotExecutable = c.CpuType < 221;
            step.Quiet = true;
        } else if (line.StartsWith("A "))
            AddContact<Combine::And, false, Source::Operand>(c);
        else if (line.StartsWith("AN "))
            AddContact<Combine::And, true, Source::Operand>(c);
        else if (line.StartsWith("AI "))
            AddContact<Combine::And, false, Source::Switch>(c);
        else if (line.StartsWith("ANI "))
            AddContact<Combine::And, true, Source::Switch>(c);
        break;
    case 'O':
        if (line.StartsWith("OLD"))
            c.Add(F, 0, &RunOrLoad).Quiet = true;
        else if (line.StartsWith("O "))
            AddContact<Combine::Or, false, Source::Operand>(c);
        else if (line.StartsWith("ON "))
            AddContact<Combine::Or, true, Source::Operand>(c);
        else if (line.StartsWith("OI "))
            AddContact<Combine::Or, false, Source::Switch>(c);
        else if (line.StartsWith("ONI "))
            AddContact<Combine::Or, true, Source::Switch>(c);
        break;
    case 'L':
        if (line.StartsWith("LD "))
            AddContact<Combine::Load, false, Source::Operand>(c);
        else if (line.StartsWith("LDN "))
            AddContact<Combine::Load, true, Source::Operand>(c);
        else if (line.StartsWith("LDI "))
            AddContact<Combine::Load, false, Source::ProcessInput>(c);
        else if (line.StartsWith("LDNI "))
            AddContact<Combine::Load, true, Source::ProcessInput>(c);
        else if (line.StartsWith("LPS"))
            c.Add(F, 0, &RunPush).Quiet = true;
        else if (line.StartsWith("LRD"))
            c.Add(F, 0, &RunRead).Quiet = true;
        else if (line.StartsWith("LPP"))
            c.Add(F, 0, &RunPop).Quiet = true;
        break;
    case 'N':
        if (line.StartsWith("NOT"))
            c.Add(F, 0, &RunNot).Quiet = true;
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
