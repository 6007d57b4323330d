// "CTU", "CTUD" and "CTD": counters of rising edges of inputs taken from the logic stack, each
// input compared with its memory of the last execution. The stack is left as it is.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/BoxNumber.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandReader.h"

namespace quarel::engine {

namespace {

enum class CounterKind { Up, UpDown, Down };

constexpr int MaxCount = 32767;
constexpr int MinCount = -32768;

bool Rises(int input, int memory)
{
    return input == 1 && memory == 0;
}

// A store may have left any value in the current value: the steps are made in 64 bits and
// brought back by each counter's own rule.
void Run(const std::array<int, 9>& stack, CounterKind kind, CounterEntry& c, int pv)
{
    long long current = c.Current;
    switch (kind) {
    case CounterKind::Up: {
        const int cu = stack[1];
        if (Rises(cu, c.CountInputMemory))
            ++current;
        if (stack[0] == 1)
            current = 0;
        c.CountInputMemory = cu;
        if (current >= MaxCount)
            current = MaxCount;
        c.Current = static_cast<int>(current);
        c.Done = c.Current >= pv ? 1 : 0;
        break;
    }
    case CounterKind::UpDown: {
        const int cu = stack[2];
        const int cd = stack[1];
        if (Rises(cu, c.CountInputMemory))
            ++current;
        if (Rises(cd, c.CountDownMemory))
            --current;
        if (stack[0] == 1)
            current = 0;
        c.CountInputMemory = cu;
        c.CountDownMemory = cd;
        // The count wraps around in both directions.
        if (current > MaxCount)
            current = MinCount;
        else if (current < MinCount)
            current = MaxCount;
        c.Current = static_cast<int>(current);
        c.Done = c.Current >= pv ? 1 : 0;
        break;
    }
    case CounterKind::Down: {
        const int cd = stack[1];
        if (Rises(cd, c.CountInputMemory))
            --current;
        if (stack[0] == 1)
            current = pv;
        c.CountInputMemory = cd;
        current = current >= MaxCount ? MaxCount : current <= 0 ? 0 : current;
        c.Current = static_cast<int>(current);
        c.Done = c.Current == 0 ? 1 : 0;
        break;
    }
    }
    c.Preset = pv;
}

} // namespace

void Counters(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    if (line[0] != 'C')
        return;
    CounterKind kind;
    if (line.StartsWith("CTU "))
        kind = CounterKind::Up;
    else if (line.StartsWith("CTUD "))
        kind = CounterKind::UpDown;
    else if (line.StartsWith("CTD "))
        kind = CounterKind::Down;
    else
        return;
    s.Flags.UnrecognisedFlag = 0;
    if (kind == CounterKind::Down)
        CheckCpuGate(s, CpuGate::Cpu22x);

    const std::optional<int> number = BoxNumber::Read(s);
    if (!number) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    const int n = *number;
    if (n < 0 || n >= BoxNumber::CountFor(s.CpuType))
        s.Flags.ParameterErrorFlag = 1;
    // PV is an INT: patterns of 32768 and more are negative.
    int pv = OperandReader(s).ReadWordOperand2();
    if (pv >= 32768)
        pv -= 65536;

    if (CounterEntry* counter = s.Counters.Find(n))
        Run(s.LogicStack, kind, *counter, pv);
}

} // namespace quarel::engine
