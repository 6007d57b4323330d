// Contacts and the stack instructions.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/ContactForm.h"
#include "quarel/engine/instructions/LogicStackOps.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

using Combine = ContactJoin;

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

template <Combine C> Step::RunFunction ContactRun(bool negate, BitSource from)
{
    return negate ? ContactRun<C, true>(from) : ContactRun<C, false>(from);
}

void AddContact(DecodeContext& c, const BitContactForm& form)
{
    ContactArgs a {};
    a.Bit = form.Bit(c.Line);
    BitSource source = SourceOf(a.Bit.Where);
    if (form.From == ContactSource::Operand) {
        a.ParameterError = a.Bit.Where != BitArea::Other && !a.Bit.InRange(c.Ranges, false);
    } else {
        // Any letter is checked as an input; only I reads one.
        a.Bit.Where = BitArea::I;
        a.ParameterError = !a.Bit.InRange(c.Ranges, false);
        if (source == BitSource::I && form.From == ContactSource::Switch)
            source = BitSource::Switch;
    }
    Step::RunFunction run = nullptr;
    switch (form.How) {
    case Combine::Load:
        run = ContactRun<Combine::Load>(form.Negated, source);
        break;
    case Combine::And:
        run = ContactRun<Combine::And>(form.Negated, source);
        break;
    case Combine::Or:
        run = ContactRun<Combine::Or>(form.Negated, source);
        break;
    }
    c.Add(Family::LogicStackContacts, 0, run, a).Quiet = !a.ParameterError;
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

BitOperand BitContactForm::Bit(LineView line) const
{
    if (From == ContactSource::Operand)
        return BitOperand::Parse(line, true);
    BitOperand bit = BitOperand::ParseAsInput(line);
    if (bit.Where != BitArea::I)
        bit.Where = BitArea::Other;
    return bit;
}

std::optional<BitContactForm> ReadBitContactForm(LineView line)
{
    struct Form {
        std::string_view Prefix;
        BitContactForm Contact;
    };
    using S = ContactSource;
    static constexpr Form Forms[] = {
        { "A ", { Combine::And, false, S::Operand } },
        { "AN ", { Combine::And, true, S::Operand } },
        { "AI ", { Combine::And, false, S::Switch } },
        { "ANI ", { Combine::And, true, S::Switch } },
        { "O ", { Combine::Or, false, S::Operand } },
        { "ON ", { Combine::Or, true, S::Operand } },
        { "OI ", { Combine::Or, false, S::Switch } },
        { "ONI ", { Combine::Or, true, S::Switch } },
        { "LD ", { Combine::Load, false, S::Operand } },
        { "LDN ", { Combine::Load, true, S::Operand } },
        { "LDI ", { Combine::Load, false, S::ProcessInput } },
        { "LDNI ", { Combine::Load, true, S::ProcessInput } },
    };
    for (const Form& f : Forms)
        if (line.StartsWith(f.Prefix))
            return f.Contact;
    return std::nullopt;
}

void DecodeLogicStackContacts(DecodeContext& c)
{
    const LineView line = c.Line;
    constexpr Family F = Family::LogicStackContacts;
    if (const std::optional<BitContactForm> form = ReadBitContactForm(line)) {
        AddContact(c, *form);
        return;
    }
    switch (line[0]) {
    case 'A':
        if (line.StartsWith("ALD"))
            c.Add(F, 0, &RunAndLoad).Quiet = true;
        else if (line.StartsWith("AENO")) {
            Step& step = c.Add(F);
            step.NotExecutable = c.CpuType < 221;
            step.Quiet = true;
        }
        break;
    case 'O':
        if (line.StartsWith("OLD"))
            c.Add(F, 0, &RunOrLoad).Quiet = true;
        break;
    case 'L':
        if (line.StartsWith("LPS"))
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
