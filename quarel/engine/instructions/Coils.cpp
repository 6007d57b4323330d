// The coils: "=" and "=I" write the top of the logic stack to a bit; "S", "R", "SI" and "RI"
// set or reset a run of bits while the top is 1; "NOP" does nothing. None changes the stack.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandRangeTable.h"
#include "quarel/engine/memory/OperandScanner.h"

namespace quarel::engine {

namespace {

void Assign(PlcState& s, LineView line)
{
    const BitOperand op = BitOperand::Parse(line, false);
    if (op.Where == BitArea::Other || op.Where == BitArea::T || op.Where == BitArea::C)
        return;
    if (!op.InRange(OperandRangeTable::For(s.CpuType), false))
        s.Flags.ParameterErrorFlag = 1;
    op.Write(s, s.LogicStack[0]);
}

void AssignImmediate(Plc& plc, LineView line)
{
    PlcState& s = plc.State;
    if (line[7] != 'Q')
        return;
    const BitOperand op = BitOperand::Parse(line, false);
    if (!op.InRange(OperandRangeTable::For(s.CpuType), false))
        s.Flags.ParameterErrorFlag = 1;
    const int top = s.LogicStack[0];
    s.OutputLampImage.Set(op.Byte, op.Bit, top);
    s.ProcessOutputBits.Set(op.Byte, op.Bit, top);
    if (BitImage<16>::Holds(op.Byte, op.Bit))
        plc.Host.DrawOutputLamp(op.Byte, op.Bit, top == 1);
}

// The last byte a run of set or reset reaches in each area.
int LastRunByte(BitArea area)
{
    switch (area) {
    case BitArea::I:
    case BitArea::Q:
        return 15;
    case BitArea::M:
        return 31;
    case BitArea::SM:
        return 194;
    case BitArea::V:
        return 10239;
    case BitArea::L:
        return 63;
    case BitArea::T:
    case BitArea::C:
        return 255;
    case BitArea::Other:
        break;
    }
    return -1;
}

void SetReset(Plc& plc, LineView line, int value, bool immediate)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    if (immediate && line[7] != 'Q')
        return;
    const BitOperand op = BitOperand::Parse(line, false);
    const int count = OperandScanner::ScanNumberAfterComma(line);
    if (count < 1 || op.Where == BitArea::Other)
        return;
    if (!immediate && op.Where != BitArea::I && op.Where != BitArea::Q
        && !op.InRange(OperandRangeTable::For(s.CpuType), true))
        s.Flags.ParameterErrorFlag = 1;

    const int last = LastRunByte(op.Where);
    if (op.Where == BitArea::T || op.Where == BitArea::C) {
        for (int t = op.Byte, n = 0; t >= 0 && t <= last && n < count; ++t, ++n) {
            if (op.Where == BitArea::T) {
                TimerEntry* timer = s.Timers.Find(t);
                timer->Done = value;
                if (value == 0) {
                    timer->Current = 0;
                    timer->Running = 0;
                }
            } else {
                CounterEntry* counter = s.Counters.Find(t);
                counter->Done = value;
                if (value == 0)
                    counter->Current = 0;
            }
        }
        return;
    }
    if (op.Byte < 0 || op.Bit < 0 || op.Bit > 7)
        return;
    BitOperand bit = op;
    for (int n = 0; n < count && bit.Byte <= last; ++n) {
        bit.Write(s, value);
        if (immediate) {
            s.OutputLampImage.Set(bit.Byte, bit.Bit, value);
            plc.Host.DrawOutputLamp(bit.Byte, bit.Bit, value == 1);
        }
        if (++bit.Bit == 8) {
            bit.Bit = 0;
            ++bit.Byte;
        }
    }
}

} // namespace

void Coils(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    switch (line[0]) {
    case '=':
        if (line.StartsWith("= ")) {
            s.Flags.UnrecognisedFlag = 0;
            Assign(s, line);
        } else if (line.StartsWith("=I ")) {
            s.Flags.UnrecognisedFlag = 0;
            AssignImmediate(plc, line);
        }
        break;
    case 'S':
        if (line.StartsWith("S ")) {
            s.Flags.UnrecognisedFlag = 0;
            SetReset(plc, line, 1, false);
        } else if (line.StartsWith("SI ")) {
            s.Flags.UnrecognisedFlag = 0;
            SetReset(plc, line, 1, true);
        }
        break;
    case 'R':
        if (line.StartsWith("R ")) {
            s.Flags.UnrecognisedFlag = 0;
            SetReset(plc, line, 0, false);
        } else if (line.StartsWith("RI ")) {
            s.Flags.UnrecognisedFlag = 0;
            SetReset(plc, line, 0, true);
        }
        break;
    case 'N':
        if (line.StartsWith("NOP"))
            s.Flags.UnrecognisedFlag = 0;
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
