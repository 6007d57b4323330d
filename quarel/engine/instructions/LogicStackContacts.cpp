// Contacts and the stack instructions.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/LogicStackOps.h"
#include "quarel/engine/memory/OperandRangeTable.h"

namespace quarel::engine {

namespace {

enum class Combine { Load, And, Or };

// Where a contact takes its bit: the area named by the operand, or only input bits from the
// process image (LDI, LDNI) or from the front-panel switches (AI, ANI, OI, ONI).
enum class Source { Operand, ProcessInput, Switch };

void Contact(PlcState& s, LineView line, Combine combine, bool negate, Source source)
{
    s.Flags.UnrecognisedFlag = 0;
    auto& stack = s.LogicStack;
    if (combine == Combine::Load)
        LogicStackOps::PushLogicStack(stack);

    const OperandRanges ranges = OperandRangeTable::For(s.CpuType);
    bool read = false;
    int v = 0;
    if (source == Source::Operand) {
        const BitOperand op = BitOperand::Parse(line, true);
        if (op.Where != BitArea::Other) {
            if (!op.InRange(ranges, false))
                s.Flags.ParameterErrorFlag = 1;
            v = op.Read(s);
            read = true;
        }
    } else {
        BitOperand op = BitOperand::ParseAsInput(line);
        const BitArea letter = op.Where;
        op.Where = BitArea::I;
        if (!op.InRange(ranges, false))
            s.Flags.ParameterErrorFlag = 1;
        if (letter == BitArea::I) {
            v = source == Source::Switch ? s.InputSwitchImage.Get(op.Byte, op.Bit) : op.Read(s);
            read = true;
        }
    }

    int& top = stack[0];
    if (!read) {
        // No bit: a load keeps the pushed copy, AND and OR leave the top, and the negated OR
        // gives 1.
        if (combine == Combine::Load && negate)
            top = top == 1 ? 0 : 1;
        else if (combine == Combine::Or && negate)
            top = 1;
        return;
    }
    switch (combine) {
    case Combine::Load:
        top = negate ? (v == 1 ? 0 : 1) : v;
        break;
    case Combine::And:
        top = (top == 1 && (negate ? v != 1 : v == 1)) ? 1 : 0;
        break;
    case Combine::Or:
        top = (top == 1 || (negate ? v != 1 : v == 1)) ? 1 : 0;
        break;
    }
}

} // namespace

void LogicStackContacts(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    auto& stack = s.LogicStack;
    switch (line[0]) {
    case 'A':
        if (line.StartsWith("ALD")) {
            s.Flags.UnrecognisedFlag = 0;
            const int top = (stack[0] == 1 && stack[1] == 1) ? 1 : 0;
            LogicStackOps::PopLogicStack(stack);
            stack[0] = top;
        } else if (line.StartsWith("AENO")) {
            s.Flags.UnrecognisedFlag = 0;
            if (s.CpuType < 221)
                s.Flags.NotExecutableFlag = 1;
        } else if (line.StartsWith("A ")) {
            Contact(s, line, Combine::And, false, Source::Operand);
        } else if (line.StartsWith("AN ")) {
            Contact(s, line, Combine::And, true, Source::Operand);
        } else if (line.StartsWith("AI ")) {
            Contact(s, line, Combine::And, false, Source::Switch);
        } else if (line.StartsWith("ANI ")) {
            Contact(s, line, Combine::And, true, Source::Switch);
        }
        break;
    case 'O':
        if (line.StartsWith("OLD")) {
            s.Flags.UnrecognisedFlag = 0;
            const int top = (stack[0] == 1 || stack[1] == 1) ? 1 : 0;
            LogicStackOps::PopLogicStack(stack);
            stack[0] = top;
        } else if (line.StartsWith("O ")) {
            Contact(s, line, Combine::Or, false, Source::Operand);
        } else if (line.StartsWith("ON ")) {
            Contact(s, line, Combine::Or, true, Source::Operand);
        } else if (line.StartsWith("OI ")) {
            Contact(s, line, Combine::Or, false, Source::Switch);
        } else if (line.StartsWith("ONI ")) {
            Contact(s, line, Combine::Or, true, Source::Switch);
        }
        break;
    case 'L':
        if (line.StartsWith("LD ")) {
            Contact(s, line, Combine::Load, false, Source::Operand);
        } else if (line.StartsWith("LDN ")) {
            Contact(s, line, Combine::Load, true, Source::Operand);
        } else if (line.StartsWith("LDI ")) {
            Contact(s, line, Combine::Load, false, Source::ProcessInput);
        } else if (line.StartsWith("LDNI ")) {
            Contact(s, line, Combine::Load, true, Source::ProcessInput);
        } else if (line.StartsWith("LPS")) {
            s.Flags.UnrecognisedFlag = 0;
            LogicStackOps::PushLogicStack(stack);
        } else if (line.StartsWith("LRD")) {
            s.Flags.UnrecognisedFlag = 0;
            stack[0] = stack[1];
        } else if (line.StartsWith("LPP")) {
            s.Flags.UnrecognisedFlag = 0;
            LogicStackOps::PopLogicStack(stack);
        }
        break;
    case 'N':
        if (line.StartsWith("NOT")) {
            s.Flags.UnrecognisedFlag = 0;
            stack[0] = stack[0] == 1 ? 0 : 1;
        }
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
