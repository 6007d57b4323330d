// "TON", "TONR" and "TOF": timers that advance only when their own line runs on a tick of their
// resolution. IN is the top of the logic stack, which they leave as it is.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/BoxNumber.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

enum class TimerKind { OnDelay, Retentive, OffDelay };

constexpr int MaxCurrent = 32767;

bool InOnDelayFamily(int n)
{
    return (n >= 32 && n <= 63) || (n >= 96 && n <= 255);
}

bool InRetentiveFamily(int n, int cpuType)
{
    if (cpuType == 212)
        return n >= 0 && n <= 31;
    return (n >= 0 && n <= 31) || (n >= 64 && n <= 95);
}

// Milliseconds per advance, fixed by the number within the family; 0 for a number outside it,
// which never advances.
int Resolution(TimerKind kind, int n)
{
    // The retentive family sits 32 numbers below the other two.
    if (kind == TimerKind::Retentive) {
        if (n < 0 || n > 95 || (n > 31 && n < 64))
            return 0;
        n += 32;
    } else if (!InOnDelayFamily(n)) {
        return 0;
    }
    const int inBank = n < 96 ? n - 32 : n - 96;
    return inBank == 0 ? 1 : inBank <= 4 ? 10 : 100;
}

bool TickFalls(const PlcState& s, int resolution)
{
    switch (resolution) {
    case 1:
        return true;
    case 10:
        return s.TenMsTick == 1;
    case 100:
        return s.HundredMsTick == 1;
    default:
        return false;
    }
}

// Preset from PT, one step more on the current value; the done bit is the caller's. A store
// may have left any value in the current value: beyond the limit the step stops one above it,
// which the caller then brings back to the limit.
void Advance(TimerEntry& t, int pt)
{
    t.Preset = pt;
    t.Current = t.Current >= MaxCurrent ? MaxCurrent + 1 : t.Current + 1;
}

void Run(PlcState& s, TimerKind kind, TimerEntry& t, bool advance, int pt)
{
    const bool in = s.LogicStack[0] == 1;
    switch (kind) {
    case TimerKind::OnDelay:
    case TimerKind::Retentive:
        if (in) {
            t.Running = 1;
            if (advance) {
                Advance(t, pt);
                if (t.Current >= t.Preset)
                    t.Done = 1;
            }
            if (t.Current >= MaxCurrent)
                t.Current = MaxCurrent;
        } else if (kind == TimerKind::OnDelay) {
            t.Current = 0;
            t.Done = 0;
        }
        break;
    case TimerKind::OffDelay:
        if (in) {
            t.Done = 1;
            t.Running = 0;
            t.Current = 0;
        } else if (t.Done == 1) {
            t.Running = 1;
            if (advance) {
                Advance(t, pt);
                if (t.Current >= t.Preset)
                    t.Done = 0;
            }
            if (t.Current >= MaxCurrent)
                t.Current = MaxCurrent;
        } else {
            t.Running = 0;
        }
        break;
    }
}

struct TimerArgs {
    TimerKind Kind;
    bool ParameterError;
    int Resolution;
    BoxNumber::Operands Box;
};

void RunTimer(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    TimerArgs& a = step.Args<TimerArgs>();
    if (!a.Box.HasNumber) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    const int pt = a.Box.ReadPreset(s);
    if (a.ParameterError)
        s.Flags.ParameterErrorFlag = 1;
    // A number the checks refuse still runs its timer, as long as the table has it.
    TimerEntry* timer = s.Timers.Find(a.Box.Number);
    if (!timer)
        return;
    Run(s, a.Kind, *timer, TickFalls(s, a.Resolution), pt);
}

} // namespace

void DecodeTimers(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] != 'T')
        return;
    TimerArgs a {};
    if (line.StartsWith("TON "))
        a.Kind = TimerKind::OnDelay;
    else if (line.StartsWith("TONR "))
        a.Kind = TimerKind::Retentive;
    else if (line.StartsWith("TOF "))
        a.Kind = TimerKind::OffDelay;
    else
        return;
    a.Box = BoxNumber::Decode(line);
    const int n = a.Box.Number;
    a.Resolution = Resolution(a.Kind, n);
    const bool inFamily
        = a.Kind == TimerKind::Retentive ? InRetentiveFamily(n, c.CpuType) : InOnDelayFamily(n);
    a.ParameterError = n < 0 || n >= BoxNumber::CountFor(c.CpuType) || !inFamily;
    Step& step = c.Add(Family::Timers, 0, &RunTimer, a);
    step.NotExecutable = a.Kind == TimerKind::OffDelay && c.Lacks(CpuGate::Cpu22x);
    step.Quiet = a.Box.HasNumber && !a.ParameterError && a.Box.Preset.Fixed();
}

} // namespace quarel::engine
