// The coils: "=" and "=I" write the top of the logic stack to a bit; "S", "R", "SI" and "RI"
// set or reset a run of bits while the top is 1; "NOP" does nothing. None changes the stack.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

// Decode fills these fields once for each "=" or "=I" line. ParameterError marks a bit outside
// c.Ranges. The step still writes that bit, and it raises the flag on every run.
struct CoilArgs {
    BitOperand Bit;
    bool ParameterError;
    bool LampExists; // =I: the output has a lamp to redraw
};

// Value is 1 for S and SI and 0 for R and RI. Count is the number after the comma, and Immediate
// marks SI and RI.
struct RunArgs {
    BitOperand Bit;
    int Count;
    int Value;
    bool Immediate;
    bool Acts; // the line names a bit and a count of at least 1
    bool ParameterError;
};

// "=" writes one place, chosen when the line is decoded.
template <BitArea To> void RunAssign(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    const CoilArgs& a = step.Args<CoilArgs>();
    if (a.ParameterError)
        s.Flags.ParameterErrorFlag = 1;
    // I, Q and M take the top as an int. SM, V and L go through SetCellBit, which turns the top
    // into a bool by comparing it with 1.
    const int top = s.LogicStack[0];
    const BitOperand& b = a.Bit;
    if constexpr (To == BitArea::I)
        s.ProcessInputBits.Set(b.Byte, b.Bit, top);
    else if constexpr (To == BitArea::Q)
        s.ProcessOutputBits.Set(b.Byte, b.Bit, top);
    else if constexpr (To == BitArea::M)
        s.MarkerBits.Set(b.Byte, b.Bit, top);
    else if constexpr (To == BitArea::SM)
        s.Memory.SetCellBit(Area::SM, b.Byte, b.Bit, top == 1);
    else if constexpr (To == BitArea::V)
        s.Memory.SetCellBit(Area::V, b.Byte, b.Bit, top == 1);
    else
        s.Memory.SetCellBit(Area::L, b.Byte, b.Bit, top == 1);
}

// The template instance is chosen once, at decode, so a run never switches on the area. Any area
// not listed here, including T, C and Other, maps to L. AddAssign never passes those areas in.
Step::RunFunction AssignRun(BitArea to)
{
    switch (to) {
    case BitArea::I:
        return &RunAssign<BitArea::I>;
    case BitArea::Q:
        return &RunAssign<BitArea::Q>;
    case BitArea::M:
        return &RunAssign<BitArea::M>;
    case BitArea::SM:
        return &RunAssign<BitArea::SM>;
    case BitArea::V:
        return &RunAssign<BitArea::V>;
    default:
        return &RunAssign<BitArea::L>;
    }
}

// Both the lamp image and the process output bit take the top. The lamp is redrawn only when
// decode found the bit inside the 16-byte image.
void RunAssignImmediate(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    const CoilArgs& a = step.Args<CoilArgs>();
    if (a.ParameterError)
        s.Flags.ParameterErrorFlag = 1;
    const int top = s.LogicStack[0];
    s.OutputLampImage.Set(a.Bit.Byte, a.Bit.Bit, top);
    s.ProcessOutputBits.Set(a.Bit.Byte, a.Bit.Bit, top);
    if (a.LampExists)
        plc.Host.DrawOutputLamp(a.Bit.Byte, a.Bit.Bit, top == 1);
}

// The last byte a run of set or reset reaches in each area.
int LastRunByte(BitArea area)
{
    // A run of bits stops after this byte: "S M31.6, 5" writes only M31.6 and M31.7. For T and C
    // the value is the last box number.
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

void RunSetReset(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    const RunArgs& a = step.Args<RunArgs>();
    // The step does nothing unless the top is 1 and decode judged the line to act. The parameter
    // error flag is raised only on such runs.
    if (s.LogicStack[0] != 1 || !a.Acts)
        return;
    if (a.ParameterError)
        s.Flags.ParameterErrorFlag = 1;

    const BitOperand& op = a.Bit;
    const int value = a.Value;
    const int count = a.Count;
    const int last = LastRunByte(op.Where);
    // For T and C, Byte holds the box number, so "R T37, 3" resets T37, T38 and T39. Set only
    // raises Done. Reset also clears Current, and for a timer Running as well.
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
    // For bit areas the run walks bit by bit into the next byte: "S Q0.6, 4" writes Q0.6, Q0.7,
    // Q1.0 and Q1.1.
    if (op.Byte < 0 || op.Bit < 0 || op.Bit > 7)
        return;
    BitOperand bit = op;
    for (int n = 0; n < count && bit.Byte <= last; ++n) {
        bit.Write(s, value);
        if (a.Immediate) {
            s.OutputLampImage.Set(bit.Byte, bit.Bit, value);
            plc.Host.DrawOutputLamp(bit.Byte, bit.Bit, value == 1);
        }
        if (++bit.Bit == 8) {
            bit.Bit = 0;
            ++bit.Byte;
        }
    }
}

void AddAssign(DecodeContext& c)
{
    CoilArgs a {};
    a.Bit = BitOperand::Parse(c.Line, false);
    // An assign to T, C or no bit area decodes to a quiet step with no run function, so executing
    // it changes nothing.
    if (a.Bit.Where == BitArea::Other || a.Bit.Where == BitArea::T || a.Bit.Where == BitArea::C) {
        c.Add(Family::Coils).Quiet = true;
        return;
    }
    a.ParameterError = !a.Bit.InRange(c.Ranges, false);
    c.Add(Family::Coils, 0, AssignRun(a.Bit.Where), a).Quiet = !a.ParameterError;
}

void AddAssignImmediate(DecodeContext& c)
{
    // "=I" accepts only a Q operand in column 7. Any other operand becomes a quiet step that does
    // nothing.
    if (c.Line[7] != 'Q') {
        c.Add(Family::Coils).Quiet = true;
        return;
    }
    CoilArgs a {};
    a.Bit = BitOperand::Parse(c.Line, false);
    a.ParameterError = !a.Bit.InRange(c.Ranges, false);
    a.LampExists = BitImage<16>::Holds(a.Bit.Byte, a.Bit.Bit);
    c.Add(Family::Coils, 0, &RunAssignImmediate, a).Quiet = !a.ParameterError;
}

void AddSetReset(DecodeContext& c, int value, bool immediate)
{
    RunArgs a {};
    a.Value = value;
    a.Immediate = immediate;
    a.Bit = BitOperand::Parse(c.Line, false);
    a.Count = OperandScanner::ScanNumberAfterComma(c.Line);
    a.Acts = !(immediate && c.Line[7] != 'Q') && a.Count >= 1 && a.Bit.Where != BitArea::Other;
    a.ParameterError = !immediate && a.Bit.Where != BitArea::I && a.Bit.Where != BitArea::Q
        && !a.Bit.InRange(c.Ranges, true);
    c.Add(Family::Coils, 0, &RunSetReset, a).Quiet = !a.ParameterError;
}

} // namespace

void DecodeCoils(DecodeContext& c)
{
    const LineView line = c.Line;
    // Each mnemonic must be followed by a space, so "SI " is not taken for "S ". Only "NOP" is
    // matched without one. A line that matches nothing adds no step here.
    switch (line[0]) {
    case '=':
        if (line.StartsWith("= "))
            AddAssign(c);
        else if (line.StartsWith("=I "))
            AddAssignImmediate(c);
        break;
    case 'S':
        if (line.StartsWith("S "))
            AddSetReset(c, 1, false);
        else if (line.StartsWith("SI "))
            AddSetReset(c, 1, true);
        break;
    case 'R':
        if (line.StartsWith("R "))
            AddSetReset(c, 0, false);
        else if (line.StartsWith("RI "))
            AddSetReset(c, 0, true);
        break;
    case 'N':
        if (line.StartsWith("NOP"))
            c.Add(Family::Coils).Quiet = true;
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
