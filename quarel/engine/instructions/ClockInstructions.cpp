// TODR and TODW (TODRX and TODWX are the same instructions): the CPU clock to and from the PLC's
// time buffer, eight bytes from the operand on, each field as two BCD digits: year, month, day,
// hour, minute, second, a reserved byte (00) and the day of the week from 1 (Sunday) to 7
// (Saturday). Every CPU but the CPU 212 has the clock. TODW takes the bytes as they are, without
// checking them, and leaves the clock's seventh field alone.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

// The buffer's bytes past the time: byte 6 is reserved; byte 7 counts the days of the week from
// 1, where the clock's field 7 counts them from 0 (Sunday), as the clock dialog and the TD 200
// show it.
constexpr int ReservedByte = 6;
constexpr int WeekdayByte = 7;

struct ClockArgs {
    OperandSequence Bytes; // the first of the eight
    DecodedRun Run; // TODW: the bytes after the first
};

void RunRead(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    OperandSequence::Values v;
    step.Args<ClockArgs>().Bytes.Run(s, v);
    const int b = s.FirstOperandNumber;
    OperandStore store(s);
    for (int k = 0; k < ReservedByte; ++k)
        store.StoreByte(b + k, IntToBcd(s.CpuClock.Get(k)));
    store.StoreByte(b + ReservedByte, 0);
    store.StoreByte(b + WeekdayByte, IntToBcd(s.CpuClock.Get(WeekdayByte) + 1));
}

void RunWrite(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    ClockArgs& a = step.Args<ClockArgs>();
    OperandSequence::Values v;
    a.Bytes.Run(s, v);
    const int first = static_cast<int>(v.Int[0]);
    OperandReader reader(s);
    const int b = s.FirstOperandNumber;
    s.CpuClock.Set(0, BcdToInt(first));
    for (int k = 1; k < ReservedByte; ++k)
        s.CpuClock.Set(k, BcdToInt(reader.ReadByteAt(a.Run, b + k)));
    s.CpuClock.Set(WeekdayByte, BcdToInt(reader.ReadByteAt(a.Run, b + WeekdayByte)) - 1);
}

} // namespace

void DecodeClockInstructions(DecodeContext& c)
{
    const LineView line = c.Line;
    if (!line.StartsWith("TOD"))
        return;
    const bool read = line[3] == 'R';
    if (!read && line[3] != 'W')
        return;
    if (!(line[4] == ' ' || (line[4] == 'X' && line[5] == ' ')))
        return;
    ClockArgs a {};
    a.Bytes.First(line, 1);
    a.Bytes.Seal();
    a.Run = OperandDecoder::Run(line, 1);
    Step& step = c.Add(Family::ClockInstructions, 0, read ? &RunRead : &RunWrite, a);
    step.NotExecutable = c.Lacks(CpuGate::Level1);
    step.Quiet = a.Bytes.Fixed();
}

} // namespace quarel::engine
