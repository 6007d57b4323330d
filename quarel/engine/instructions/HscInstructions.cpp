// HDEF and HSC: the program's side of the high-speed counters, which the Plc's
// HighSpeedCounters serve.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/plc/HighSpeedCounters.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

struct HscArgs {
    int Counter; // -1 for a character that names no counter
    int Mode;
};

void RunDefine(Plc& plc, Step& step)
{
    const HscArgs& a = step.Args<HscArgs>();
    if (plc.State.LogicStack[0] == 1 && a.Counter >= 0)
        plc.Hsc.Hdef(a.Counter, a.Mode);
}

void RunEnable(Plc& plc, Step& step)
{
    const HscArgs& a = step.Args<HscArgs>();
    if (plc.State.LogicStack[0] == 1 && a.Counter >= 0)
        plc.Hsc.Hsc(a.Counter);
}

} // namespace

void DecodeHscInstructions(DecodeContext& c)
{
    const LineView line = c.Line;
    const bool define = line.StartsWith("HDEF ");
    if (!define && !line.StartsWith("HSC "))
        return;
    const char digit = line[7];
    const HscArgs a { digit >= '0' && digit <= '5' ? digit - '0' : -1,
        define ? HighSpeedCounters::ModeOf(line) : 0 };
    c.Add(Family::HscInstructions, 0, define ? &RunDefine : &RunEnable, a);
}

} // namespace quarel::engine
