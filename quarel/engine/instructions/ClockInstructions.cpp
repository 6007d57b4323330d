// TODR and TODW (TODRX and TODWX are the same instructions): the CPU clock to and from eight
// bytes from the operand on, each field as two BCD digits. Every CPU but the CPU 212 has the
// clock. TODW takes the bytes as they are, without checking them.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"
#include "quarel/engine/memory/RealBcd.h"

namespace quarel::engine {

void ClockInstructions(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    if (!line.StartsWith("TOD"))
        return;
    const bool read = line[3] == 'R';
    if (!read && line[3] != 'W')
        return;
    if (!(line[4] == ' ' || (line[4] == 'X' && line[5] == ' ')))
        return;
    s.Flags.UnrecognisedFlag = 0;
    CheckCpuGate(s, CpuGate::Level1);
    if (s.LogicStack[0] != 1)
        return;

    OperandReader reader(s);
    const int first = reader.ReadByteOperand1();
    const int b = s.FirstOperandNumber;
    if (read) {
        OperandStore store(s);
        for (int k = 0; k < s.CpuClock.Size; ++k)
            store.StoreByte(b + k, IntToBcd(s.CpuClock.Get(k)));
    } else {
        s.CpuClock.Set(0, BcdToInt(first));
        for (int k = 1; k < s.CpuClock.Size; ++k)
            s.CpuClock.Set(k, BcdToInt(reader.ReadByteAt(b + k)));
    }
}

} // namespace quarel::engine
