// "CTU", "CTUD" and "CTD": counters of rising edges of inputs taken from the logic stack, each
// input compared with its memory of the last execution. The stack is left as it is.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/BoxNumber.h"
#include "quarel/engine/plc/Plc.h"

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

struct CounterArgs {
    CounterKind Kind;
    bool ParameterError;
    BoxNumber::Operands Box;
};

void RunCounter(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    CounterArgs& a = step.Args<CounterArgs>();
    if (!a.Box.HasNumber) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    if (a.ParameterError)
        s.Flags.ParameterErrorFlag = 1;
    const int pv = a.Box.ReadPreset(s);
    if (CounterEntry* counter = s.Counters.Find(a.Box.Number))
        Run(s.LogicStack, a.Kind, *counter, pv);
}

} // namespace

void DecodeCounters(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] != 'C')
        return;
    CounterArgs a {};
    if (line.StartsWith("CTU "))
        a.Kind = CounterKind::Up;
    else if (line.StartsWith("CTUD "))
        a.Kind = CounterKind::UpDown;
    else if (line.StartsWith("CTD "))
        a.Kind = CounterKind::Down;
    else
        return;
    a.Box = BoxNumber::Decode(line);
    a.ParameterError = a.Box.Number < 0 || a.Box.Number >= BoxNumber::CountFor(c.CpuType);
    Step& step = c.Add(Family::Counters, 0, &RunCounter, a);
    step.NotExecutable = a.Kind == CounterKind::Down && c.Lacks(CpuGate::Cpu22x);
    step.Quiet = a.Box.HasNumber && !a.ParameterError && a.Box.Preset.Fixed();
}

} // namespace quarel::engine
